#pragma once

#include <windows.h>

#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <vector>

// Overwrites memory before giving it back, with stores that the optimiser must keep.
template <typename T>
struct WipingAllocator {
    using value_type = T;

    T* allocate(size_t count) { return std::allocator<T>().allocate(count); }

    void deallocate(T* memory, size_t count) {
        SecureZeroMemory(memory, count * sizeof(T));
        std::allocator<T>().deallocate(memory, count);
    }

    bool operator==(const WipingAllocator&) const = default;
};

// For keys and plaintext: leaves no copy behind, also when it grows.
using SecureBytes = std::vector<BYTE, WipingAllocator<BYTE>>;

using ByteView = std::span<const BYTE>;

inline ByteView BytesOf(std::string_view text) {
    return {reinterpret_cast<const BYTE*>(text.data()), text.size()};
}

// Inputs can be as large as a file, so running out of memory is one more way to fail.
template <typename Operation>
bool UnlessOutOfMemory(Operation operation) {
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// A local, such as a key schedule, that starts as zeros and ends as zeros.
template <typename T>
struct Wiped {
    ~Wiped() { SecureZeroMemory(&value, sizeof value); }

    T value{};
};
