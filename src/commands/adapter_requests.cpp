// Requests to the engine for one adapter, named by its MAC address, or for all of them. Nothing here
// looks at the engine's answers or reports anything.
#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "host/app.h"
#include "host/arguments.h"
#include "host/option_parser.h"
#include "suite/engine.h"
#include "win/text.h"

namespace {

constexpr size_t kMaxMacLength = 14;  // of which the first twelve count
constexpr size_t kMaxTextCommandLength = 2047;
constexpr size_t kMaxRequestTextLength = 63;
constexpr int kMinSsidWords = 11;
constexpr int kDefaultRequestValue = 32;
constexpr DWORD kKindWithSwappedAntennas = 7;

std::optional<DWORD> FindAdapter(std::string_view macText) {
    MacAddress mac;
    if (!CSorvanceApp::HexTextToBytes(macText, mac))
        return std::nullopt;
    const DWORD adapter = CSorvanceApp::FindAdapterByMac(mac);
    return adapter == kNoAdapter ? std::nullopt : std::optional(adapter);
}

std::optional<DWORD> ReadAdapter(win::Scanner& arguments) {
    return FindAdapter(arguments.Word(kMaxMacLength).value_or(""));
}

// Cuts the text at its last blank, and gives the number that followed.
std::optional<int> TakeLastNumber(std::string_view& text) {
    const size_t blank = text.rfind(' ');
    if (blank == win::kNotFound)
        return std::nullopt;
    const std::optional<int> number = win::Scanner(text.substr(blank)).Decimal();
    text = text.substr(0, blank);
    return number;
}

// What follows the first blank, without the white space that it begins with.
std::optional<std::string_view> AfterFirstBlank(std::string_view text) {
    const size_t blank = text.find(' ');
    if (blank == win::kNotFound)
        return std::nullopt;
    return win::TrimLeft(text.substr(blank));
}

}  // namespace

bool CSorvanceApp::HexTextToBytes(std::string_view text, std::span<BYTE> bytes) {
    std::ranges::fill(bytes, 0);
    if (std::min(text.find_first_not_of("0123456789abcdefABCDEF"), text.size()) < 2 * bytes.size())
        return false;
    for (size_t i = 0; i < bytes.size(); ++i)
        std::from_chars(&text[2 * i], &text[2 * i] + 2, bytes[i], 16);
    return true;
}

DWORD CSorvanceApp::FindAdapterByMac(const MacAddress& mac) {
    for (const ADAPTER_ENTRY& adapter : AdapterList()) {
        if (adapter.abMac == mac)
            return adapter.hAdapter;
    }
    return kNoAdapter;
}

// "1 <mac> <text, which may hold blanks> <int> <long>"
void CSorvanceApp::SendAdapterTextRequest(const char* lpszCmdText) {
    std::string_view line = win::Truncate(lpszCmdText ? lpszCmdText : "", kMaxTextCommandLength);
    const auto longValue = TakeLastNumber(line);
    const auto intValue = TakeLastNumber(line);
    const auto fromMac = AfterFirstBlank(line);
    const auto text = AfterFirstBlank(fromMac.value_or(""));
    if (!longValue || !intValue || !win::Scanner(line).Decimal() || !fromMac || !text)
        return;

    win::Scanner mac(*fromMac);
    if (const auto adapter = ReadAdapter(mac)) {
        char field[kMaxRequestTextLength + 1] = {};
        win::CopyTruncated(field, *text);
        ZunirApiOrdinal111(*adapter, field, *intValue, *longValue);
    }
}

int CSorvanceApp::ReadSsidOptions(int argc, char** argv) {
    if (argc < kMinSsidWords)
        return -1;

    for (COptionParser parser;;) {
        const signed char option = parser.GetOption(argc, argv, "s:a:b:z:r:");
        if (option == COptionParser::kEnd)
            return 0;
        const char* argument = parser.Argument();
        if (!argument)
            return -1;

        // clang-format off
        switch (option) {
            case 'a': win::CopyTruncated(m_szAdapterMac, argument); break;
            case 's': win::CopyTruncated(m_szSsid, argument); break;
            case 'z': win::CopyTruncated(m_szBssid, argument); break;
            case 'b': m_nOptB = win::Scanner(argument).Decimal().value_or(0); break;
            case 'r': m_nOptR = win::Scanner(argument).Decimal().value_or(0); break;
            default: return -1;
        }
        // clang-format on
    }
}

// Reads the argument vector and not the text, so that a network name can be quoted.
void CSorvanceApp::SendSsidRequest(const char* /*lpszCmdText*/) {
    if (ReadSsidOptions(__argc, __argv) != 0)
        return;
    const auto adapter = FindAdapter(m_szAdapterMac);
    if (!adapter)
        return;

    SSID_REQUEST request{};
    win::CopyTruncated(request.szSsid, m_szSsid);
    request.dwMode = m_nOptB == 2 ? 2 : 1;
    HexTextToBytes(m_szBssid, request.abBssid);
    request.dwOptionR = m_nOptR;

    REQUEST_HEADER header{kRequestVersion, sizeof request};
    ZunirApiOrdinal305(*adapter, &header, &request);
}

void CSorvanceApp::SendAdapterValueRequest(const char* lpszCmdText) {
    win::Scanner arguments = ScanArguments(lpszCmdText);
    if (const auto adapter = ReadAdapter(arguments))
        ZunirApiOrdinal18(*adapter, arguments.Decimal().value_or(kDefaultRequestValue));
}

void CSorvanceApp::SendRequestToAllAdapters() {
    for (const ADAPTER_ENTRY& adapter : AdapterList())
        ZunirApiOrdinal224(adapter.hAdapter);
}

void CSorvanceApp::SendCheckedAdapterRequest(const char* lpszCmdText) {
    win::Scanner arguments = ScanArguments(lpszCmdText);
    const auto adapter = ReadAdapter(arguments);
    if (!adapter)
        return;

    // All three tests are always made; one that writes nothing has been passed.
    DWORD passed[] = {TRUE, TRUE, TRUE};
    ZunirApiOrdinal77(*adapter, &passed[0]);
    ZunirApiOrdinal29(*adapter, &passed[1]);
    ZunirApiOrdinal76(*adapter, &passed[2]);
    if (passed[0] && passed[1] && passed[2])
        ZunirApiOrdinal224(*adapter);
}

void CSorvanceApp::SendAdapterFlagRequest(const char* lpszCmdText, int /*flag*/) {
    win::Scanner arguments = ScanArguments(lpszCmdText);
    if (const auto adapter = ReadAdapter(arguments))
        ZunirApiOrdinal148(*adapter, 0);
}

void CSorvanceApp::SetAntennaDiversity(const char* lpszCmdText) {
    const int mode = ScanArguments(lpszCmdText).Decimal().value_or(0);
    if (mode != 1 && mode != 2)
        return;

    AdapterList adapters;
    for (const ADAPTER_ENTRY& adapter : adapters) {
        const bool swapped = adapter.dwAdapterKind == kKindWithSwappedAntennas;
        const DWORD diversity = (mode == 1) != swapped ? 1 : 3;
        DIVERSITY_REQUEST request{{{diversity, 0}, {diversity, 0}, {diversity, 0}}, 2};
        // The header carries the size of the list, not of this block; the engine may rely on that.
        ZunirApiOrdinal316(adapter.hAdapter, adapters.Header(), &request);
    }
}
