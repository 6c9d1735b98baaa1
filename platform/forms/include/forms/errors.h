// Errors the run time raises to its caller. Every one is a std::runtime_error
// whose message names the object, property or ProgID involved.
#pragma once

#include <stdexcept>
#include <string>

namespace forms {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A property read or written by name that the object does not have, a
// window handle of a windowless control, a value of the wrong kind, or no
// object at all.
class PropertyError : public Error {
 public:
  using Error::Error;
};

// Controls.Add with a ProgID that no control library registered, or with a
// name already taken on the form.
class ControlError : public Error {
 public:
  using Error::Error;
};

}  // namespace forms
