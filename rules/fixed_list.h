/*
 * Keeps up to Capacity items in an array inside the object, with a count telling how many of them
 * are live. Adding and removing only move that count, so slots past it keep their old values. The
 * bounds are preconditions checked by assert, which a build with NDEBUG drops.
 */
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

// A list with inline storage: move paths, captured squares and piece lists
// have small hard bounds, so the generator never touches the heap.
template <class T, std::size_t Capacity>
class FixedList {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    constexpr void push_back(const T& item)
    {
        assert(m_size < Capacity);
        m_items[m_size++] = item;
    }
    constexpr void pop_back()
    {
        assert(m_size > 0);
        --m_size;
    }
    // Destroys nothing; the old items stay in their slots until overwritten.
    constexpr void clear() { m_size = 0; }
    // Growing exposes whatever the slots hold: default values, or items left by an earlier
    // pop_back or clear.
    constexpr void resize(std::size_t size)
    {
        assert(size <= Capacity);
        m_size = size;
    }

    [[nodiscard]] constexpr std::size_t size() const { return m_size; }
    [[nodiscard]] constexpr bool empty() const { return m_size == 0; }
    [[nodiscard]] static constexpr std::size_t capacity() { return Capacity; }

    constexpr T& operator[](std::size_t i) { return m_items[i]; }
    constexpr const T& operator[](std::size_t i) const { return m_items[i]; }
    constexpr T& front() { return m_items[0]; }
    constexpr const T& front() const { return m_items[0]; }
    // The list must not be empty, or m_size - 1 wraps round.
    constexpr T& back() { return m_items[m_size - 1]; }
    constexpr const T& back() const { return m_items[m_size - 1]; }

    constexpr iterator begin() { return m_items.data(); }
    constexpr iterator end() { return m_items.data() + m_size; }
    constexpr const_iterator begin() const { return m_items.data(); }
    constexpr const_iterator end() const { return m_items.data() + m_size; }

    // Compares only the live items, since leftovers past the count may differ between equal lists.
    friend constexpr bool operator==(const FixedList& a, const FixedList& b)
    {
        if (a.m_size != b.m_size)
            return false;
        for (std::size_t i = 0; i < a.m_size; ++i)
            if (!(a.m_items[i] == b.m_items[i]))
                return false;
        return true;
    }

private:
    std::array<T, Capacity> m_items{};
    std::size_t m_size = 0;
};
