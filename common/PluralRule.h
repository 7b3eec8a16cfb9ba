#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Which plural form of a text a language uses for a number, as a catalogue's header states it:
// "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);".
// The expression is C's, on the unsigned number n: ?:, ||, &&, ==, !=, <, >, <=, >=, +, -, *,
// /, %, ! and parentheses.
class PluralRule {
  public:
    // The rule of English and most languages of Europe: one form for 1, another for the rest.
    PluralRule();

    // The rule of a catalogue's Plural-Forms line; nothing when it cannot be read.
    static std::optional<PluralRule> Parse(std::string_view forms);

    int FormCount() const { return formCount; }

    // The form for `n`, from 0 to FormCount() - 1; 0 when the expression gives no such form or
    // divides by 0.
    int FormFor(uint64_t n) const;

  private:
    enum class Op : uint8_t {
        Number,
        N,
        Not,
        Multiply,
        Divide,
        Remainder,
        Add,
        Subtract,
        Less,
        Greater,
        LessOrEqual,
        GreaterOrEqual,
        Equal,
        NotEqual,
        And,
        Or,
        Choose,
    };
    // One node of the expression; operands are the indexes of other nodes.
    struct Node {
        Op op = Op::Number;
        uint64_t value = 0;
        int operands[3] = {-1, -1, -1};
    };
    class Parser;

    std::optional<uint64_t> Evaluate(int node, uint64_t n) const;

    int formCount = 2;
    std::vector<Node> nodes;
    int root = -1;
};
