#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

// The cases of a parameterized test that carry their own name, such as
//
//   struct ExitCase {
//       const char* name;
//       MessageAnswer answer;
//   };
//   INSTANTIATE_TEST_SUITE_P(Answers, ExitButton, testing::Values(ExitCase{"Yes", ...}, ...),
//                            CaseName());
//
// are listed by that name (CaseName) and shown by it where a test fails (the printer below).
template <typename Case>
concept NamedCase = requires(const Case& value) {
    { value.name } -> std::convertible_to<std::string>;
};

struct CaseName {
    template <NamedCase Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

// GoogleTest looks for a printer in the namespace of the printed type. The test files keep their
// cases in their unnamed namespace, which is the one this opens in each of them.
namespace {
template <NamedCase Case>
std::ostream& operator<<(std::ostream& out, const Case& value) {
    return out << value.name;
}
}  // namespace
