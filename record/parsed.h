#pragma once

#include <optional>
#include <string>

// What reading a text gives: the value, or a sentence saying what is wrong.
template <class T>
struct Parsed {
    std::optional<T> m_value;
    std::string m_error;

    static Parsed Failure(std::string error) { return Parsed{std::nullopt, std::move(error)}; }
    [[nodiscard]] explicit operator bool() const { return m_value.has_value(); }
};
