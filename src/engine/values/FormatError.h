#pragma once

#include <stdexcept>

namespace engine {

// A text does not have the form that its reader asks for: a number, an instant or a pattern.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
