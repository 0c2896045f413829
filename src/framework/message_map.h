// Message maps: each class lists its handlers in a table, and its base class's table comes next.
//
//     const MessageMap& CExample::GetMessageMap() const {
//         static constexpr MessageEntry kEntries[] = {
//             On<&CExample::OnPaint>(WM_PAINT),
//             OnCommand<&CExample::OnYes>(IDOK),
//         };
//         static const MessageMap map{kEntries, &CDialog::GetMessageMap()};
//         return map;
//     }
//
// A handler's parameters say how the message is unpacked for it; see the Unpack overloads.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <tuple>
#include <type_traits>

struct Message {
    UINT id;
    WPARAM wParam;
    LPARAM lParam;
};

// Ids above the 16 bits of real messages. The first stands for all seven WM_CTLCOLOR messages; the
// others are what a parent hands back to the control that the message is about.
inline constexpr UINT kCtlColor = 0x10000;
inline constexpr UINT kReflectedCtlColor = 0x10001;
inline constexpr UINT kReflectedClick = 0x10002;  // a non-zero answer keeps the click from the parent

// Handlers of kCtlColor get the original message as the control's kind.
struct CtlColorRequest {
    HDC dc;
    HWND control;
    UINT kind;
};

class CCmdTarget;

struct MessageEntry {
    UINT message;
    UINT commandId;  // for WM_COMMAND only
    LRESULT (*call)(CCmdTarget& target, const Message& message);
};

struct MessageMap {
    std::span<const MessageEntry> entries;
    const MessageMap* base;
};

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // The answer of the first handler that is listed under `key`; nothing when there is none.
    std::optional<LRESULT> Dispatch(UINT key, const Message& message);

protected:
    virtual const MessageMap& GetMessageMap() const = 0;
};

namespace message_map {

template <typename... Parameters>
struct As {};

inline auto Unpack(const Message&, As<>) {
    return std::tuple();
}
inline auto Unpack(const Message& m, As<UINT>) {
    return std::tuple(m.wParam);
}
inline auto Unpack(const Message& m, As<WPARAM, LPARAM>) {
    return std::tuple(m.wParam, m.lParam);
}
inline auto Unpack(const Message& m, As<const DRAWITEMSTRUCT&>) {
    return std::tie(*reinterpret_cast<const DRAWITEMSTRUCT*>(m.lParam));
}
inline auto Unpack(const Message& m, As<CtlColorRequest>) {
    return std::tuple(
        CtlColorRequest{reinterpret_cast<HDC>(m.wParam), reinterpret_cast<HWND>(m.lParam), m.id});
}

template <typename Target, typename Result, typename... Parameters>
LRESULT Invoke(Result (Target::*handler)(Parameters...), CCmdTarget& target, const Message& message) {
    const auto call = [&](auto&&... arguments) {
        return (static_cast<Target&>(target).*handler)(arguments...);
    };
    const auto arguments = Unpack(message, As<Parameters...>{});
    if constexpr (std::is_void_v<Result>) {
        std::apply(call, arguments);
        return 0;
    } else if constexpr (std::is_pointer_v<Result>) {
        return reinterpret_cast<LRESULT>(std::apply(call, arguments));
    } else {
        return static_cast<LRESULT>(std::apply(call, arguments));
    }
}

template <auto Handler>
LRESULT Call(CCmdTarget& target, const Message& message) {
    return Invoke(Handler, target, message);
}

}  // namespace message_map

template <auto Handler>
constexpr MessageEntry On(UINT message) {
    return {message, 0, message_map::Call<Handler>};
}

// A menu item, a key that stands for a button, or a click on that button.
template <auto Handler>
constexpr MessageEntry OnCommand(UINT id) {
    return {WM_COMMAND, id, message_map::Call<Handler>};
}
