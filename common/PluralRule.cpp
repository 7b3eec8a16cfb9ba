/*
 * Reads the value of a catalogue's Plural-Forms field into a small expression tree and evaluates
 * that tree for a count. Parse splits the field at semicolons to find nplurals and plural. Parser
 * then builds the tree into one vector whose nodes refer to their operands by index. Evaluate
 * walks the tree from root and yields nothing on division by zero. FormFor turns that case, or any
 * result not below formCount, into form 0. kMaxDepth and kMaxNodes bound the recursion and the
 * size of the tree.
 */
#include "common/PluralRule.h"

#include <cctype>
#include <string>

namespace {

// More forms than any language has; a header asking for more is not read.
constexpr int kMaxForms = 16;
// Nesting deeper and expressions longer than any real rule has; they keep a broken header from
// exhausting the stack while it is read or evaluated.
constexpr int kMaxDepth = 64;
constexpr size_t kMaxNodes = 256;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

// Recursive descent over C's precedence, from ?: down to the operands.
class PluralRule::Parser {
  public:
    // The parser appends to the caller's vector, and the indices it returns point into it; each
    // node is appended after its operands.
    Parser(std::string_view text, std::vector<Node>& nodes) : text(text), nodes(nodes) {}

    // The index of the whole expression's node, or -1 when the text is not one expression.
    int ParseAll() {
        int node = Conditional(0);
        SkipSpace();
        // Leftover text, as in "n 1", fails the whole rule rather than keeping the part already
        // read.
        return at == text.size() ? node : -1;
    }

  private:
    int Conditional(int depth) {
        // Binary operators loop instead of recursing, so only ?:, parentheses and ! add to depth
        // and to the stack.
        if (depth > kMaxDepth) {
            return -1;
        }
        int condition = Binary(0, depth);
        if (condition < 0 || !Take("?")) {
            return condition;
        }
        // Both branches are full conditionals, so a ? b : c ? d : e nests to the right.
        int chosen = Conditional(depth + 1);
        if (chosen < 0 || !Take(":")) {
            return -1;
        }
        int otherwise = Conditional(depth + 1);
        return otherwise < 0 ? -1 : Add(Op::Choose, condition, chosen, otherwise);
    }

    // The binary operators by level, loosest first; each level is left-associative.
    struct Level {
        std::string_view tokens[4];
        Op ops[4];
    };
    // The tokens of a level are tried in order, so "<=" comes before "<", and an empty token ends
    // a level's list.
    static constexpr Level kLevels[] = {
        {{"||"}, {Op::Or}},
        {{"&&"}, {Op::And}},
        {{"==", "!="}, {Op::Equal, Op::NotEqual}},
        {{"<=", ">=", "<", ">"}, {Op::LessOrEqual, Op::GreaterOrEqual, Op::Less, Op::Greater}},
        {{"+", "-"}, {Op::Add, Op::Subtract}},
        {{"*", "/", "%"}, {Op::Multiply, Op::Divide, Op::Remainder}},
    };
    static constexpr int kLevelCount = sizeof(kLevels) / sizeof(kLevels[0]);

    int Binary(int level, int depth) {
        if (level == kLevelCount) {
            return Unary(depth);
        }
        int left = Binary(level + 1, depth);
        while (left >= 0) {
            const Level& operators = kLevels[level];
            int found = -1;
            for (int i = 0; i < 4 && !operators.tokens[i].empty() && found < 0; ++i) {
                if (Take(operators.tokens[i])) {
                    found = i;
                }
            }
            if (found < 0) {
                break;
            }
            int right = Binary(level + 1, depth);
            // Example: n%10==1 builds Remainder of n and 10 at the level of *, then Equal of that
            // node and 1 at the level of ==.
            left = right < 0 ? -1 : Add(operators.ops[found], left, right);
        }
        return left;
    }

    int Unary(int depth) {
        if (depth > kMaxDepth) {
            return -1;
        }
        SkipSpace();
        // A '!' followed by '=' is not taken as negation.
        if (at < text.size() && text[at] == '!' && (at + 1 == text.size() || text[at + 1] != '=')) {
            ++at;
            int operand = Unary(depth + 1);
            return operand < 0 ? -1 : Add(Op::Not, operand);
        }
        if (Take("(")) {
            int inner = Conditional(depth + 1);
            return inner >= 0 && Take(")") ? inner : -1;
        }
        if (Take("n")) {
            return Add(Op::N);
        }
        if (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            uint64_t value = 0;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
                // Checking before each digit keeps value * 10 + 9 inside 64 bits; a literal whose
                // leading digits already exceed UINT32_MAX fails the rule.
                if (value > UINT32_MAX) {
                    return -1;
                }
                value = value * 10 + static_cast<uint64_t>(text[at] - '0');
                ++at;
            }
            int node = Add(Op::Number);
            // Add returns -1 once kMaxNodes nodes exist, and the parse then fails.
            if (node >= 0) {
                nodes[node].value = value;
            }
            return node;
        }
        return -1;
    }

    void SkipSpace() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
    }

    bool Take(std::string_view token) {
        SkipSpace();
        if (text.substr(at, token.size()) != token) {
            return false;
        }
        // "<" and ">" are not the start of "<=" and ">=".
        if ((token == "<" || token == ">") && at + 1 < text.size() && text[at + 1] == '=') {
            return false;
        }
        at += token.size();
        return true;
    }

    int Add(Op op, int first = -1, int second = -1, int third = -1) {
        if (nodes.size() >= kMaxNodes) {
            return -1;
        }
        Node node;
        node.op = op;
        node.operands[0] = first;
        node.operands[1] = second;
        node.operands[2] = third;
        nodes.push_back(node);
        return static_cast<int>(nodes.size()) - 1;
    }

    std::string_view text;
    size_t at = 0;
    std::vector<Node>& nodes;
};

PluralRule::PluralRule() {
    // n != 1
    nodes = {
        {Op::N, 0, {-1, -1, -1}}, {Op::Number, 1, {-1, -1, -1}}, {Op::NotEqual, 0, {0, 1, -1}}};
    root = 2;
}

std::optional<PluralRule> PluralRule::Parse(std::string_view forms) {
    std::optional<int> count;
    std::string_view expression;
    while (!forms.empty()) {
        // Example: " nplurals=2; plural=(n != 1);" gives the parts "nplurals=2" and "plural=(n !=
        // 1)"; the empty part after the last semicolon has no '=' and is skipped.
        size_t end = forms.find(';');
        std::string_view part = Trim(forms.substr(0, end));
        forms.remove_prefix(end == std::string_view::npos ? forms.size() : end + 1);
        size_t equals = part.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        std::string_view name = Trim(part.substr(0, equals));
        std::string_view value = Trim(part.substr(equals + 1));
        if (name == "nplurals") {
            int number = 0;
            for (char digit : value) {
                // The bound is tested before each step, so number stays below 170; an empty value
                // gives 0, which is rejected below.
                if (!std::isdigit(static_cast<unsigned char>(digit)) || number > kMaxForms) {
                    return std::nullopt;
                }
                number = number * 10 + (digit - '0');
            }
            count = number;
        } else if (name == "plural") {
            expression = value;
        }
    }
    // Both fields are required; a field that appears twice keeps its last value.
    if (!count || *count < 1 || *count > kMaxForms || expression.empty()) {
        return std::nullopt;
    }
    PluralRule rule;
    rule.formCount = *count;
    // Clearing the default rule's three nodes leaves all of kMaxNodes to this expression and
    // starts its indices at 0.
    rule.nodes.clear();
    rule.root = Parser(expression, rule.nodes).ParseAll();
    if (rule.root < 0) {
        return std::nullopt;
    }
    return rule;
}

int PluralRule::FormFor(uint64_t n) const {
    std::optional<uint64_t> form = Evaluate(root, n);
    // Example: with nplurals=2; plural=n%10==1 ? 0 : 1, n = 21 gives 0 and n = 12 gives 1; a
    // result of 2, or a division by zero, gives form 0.
    return form && *form < static_cast<uint64_t>(formCount) ? static_cast<int>(*form) : 0;
}

std::optional<uint64_t> PluralRule::Evaluate(int index, uint64_t n) const {
    const Node& node = nodes[index];
    auto operand = [&](int which) { return Evaluate(node.operands[which], n); };
    switch (node.op) {
        case Op::Number:
            return node.value;
        case Op::N:
            return n;
        case Op::Not: {
            auto value = operand(0);
            // Logical results are 0 or 1.
            return value ? std::optional<uint64_t>(*value == 0) : std::nullopt;
        }
        case Op::Choose: {
            auto condition = operand(0);
            if (!condition) {
                return std::nullopt;
            }
            return *condition != 0 ? operand(1) : operand(2);
        }
        case Op::And: {
            auto left = operand(0);
            // && and || evaluate their right side only when needed, so "n == 0 || 10 / n" does not
            // fail for n = 0.
            if (!left || *left == 0) {
                return left ? std::optional<uint64_t>(0) : std::nullopt;
            }
            auto right = operand(1);
            return right ? std::optional<uint64_t>(*right != 0) : std::nullopt;
        }
        case Op::Or: {
            auto left = operand(0);
            if (!left || *left != 0) {
                return left ? std::optional<uint64_t>(1) : std::nullopt;
            }
            auto right = operand(1);
            return right ? std::optional<uint64_t>(*right != 0) : std::nullopt;
        }
        default:
            break;
    }
    // Every other operator is binary; a failure in either operand fails the node.
    auto left = operand(0);
    auto right = operand(1);
    if (!left || !right) {
        return std::nullopt;
    }
    const uint64_t a = *left, b = *right;
    switch (node.op) {
        case Op::Multiply:
            return a * b;
        case Op::Divide:
            return b == 0 ? std::nullopt : std::optional<uint64_t>(a / b);
        case Op::Remainder:
            return b == 0 ? std::nullopt : std::optional<uint64_t>(a % b);
        case Op::Add:
            return a + b;
        case Op::Subtract:
            return a - b;
        case Op::Less:
            return a < b;
        case Op::Greater:
            return a > b;
        case Op::LessOrEqual:
            return a <= b;
        case Op::GreaterOrEqual:
            return a >= b;
        case Op::Equal:
            return a == b;
        case Op::NotEqual:
            return a != b;
        default:
            return std::nullopt;
    }
}
