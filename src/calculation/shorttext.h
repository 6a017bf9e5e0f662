#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

// A text of at most `capacity` bytes held in place, with the appends of a string: the short texts
// of the calculation (numbers, captions, rows of the calculator's CSV) are put together without
// an allocation. Every append checks that it fits and throws std::length_error when it does not.
template <std::size_t capacity> class ShortText {
public:
    ShortText() = default;
    explicit ShortText(std::string_view text) { append(text); }

    ShortText &append(std::string_view text)
    {
        if (text.size() > capacity - m_size)
            throw std::length_error("ShortText: text longer than its capacity");
        std::memcpy(m_chars.data() + m_size, text.data(), text.size());
        m_size += text.size();
        return *this;
    }

    ShortText &operator+=(std::string_view text) { return append(text); }

    // Another short text: where all of its room fits in what is left of ours, the room is
    // copied whole and only its text counted, as a copy of fixed length takes a few moves
    // instead of a call.
    template <std::size_t otherCapacity>
    ShortText &operator+=(const ShortText<otherCapacity> &other)
    {
        if (otherCapacity > capacity - m_size)
            return append(other.view());
        std::memcpy(m_chars.data() + m_size, other.m_chars.data(), otherCapacity);
        m_size += other.m_size;
        return *this;
    }

    ShortText &operator+=(char c) { return append({&c, 1}); }

    // The number in decimal, as "%d" writes it.
    ShortText &appendNumber(std::int32_t number)
    {
        if (number >= 0 && number <= 9) // most numbers of a record have one figure
            return *this += static_cast<char>('0' + number);
        const auto [end, error] =
            std::to_chars(m_chars.data() + m_size, m_chars.data() + capacity, number);
        if (error != std::errc())
            throw std::length_error("ShortText: number longer than the room left");
        m_size = static_cast<std::size_t>(end - m_chars.data());
        return *this;
    }

    std::string_view view() const { return {m_chars.data(), m_size}; }
    std::size_t size() const { return m_size; }

private:
    template <std::size_t> friend class ShortText;

    std::array<char, capacity> m_chars;
    std::size_t m_size = 0;
};
