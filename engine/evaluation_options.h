#pragma once

// The computer's two evaluation options. A saved game writes them as
// characters; these are their only translations.
struct EvaluationOptions {
    bool m_aggressive = false; // looks for a king
    bool m_defensive = false;  // keeps its back row
    friend constexpr bool operator==(const EvaluationOptions&, const EvaluationOptions&) = default;
};

constexpr char AggressiveCode(const EvaluationOptions& o) { return o.m_aggressive ? 'a' : 'n'; }
constexpr char DefensiveCode(const EvaluationOptions& o) { return o.m_defensive ? 'd' : 'n'; }
constexpr EvaluationOptions OptionsOfCodes(char aggressive, char defensive)
{
    return {aggressive == 'a', defensive == 'd'};
}
