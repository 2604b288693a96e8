#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "tools/cloud/CloudFunctions.h"

namespace qb {

// A request's body while it arrives. It looks at what has come each time that has doubled, and
// from a body that can no longer be one that its function takes, or that is longer than its
// function reads, it keeps nothing more: a hostile body costs no memory. The rest of a refused body
// is still read and dropped, up to the limit of any request, so that its sender hears the refusal.
class ArrivingBody {
 public:
  // Without an intake, for a path that names no function, every body is refused.
  explicit ArrivingBody(const CloudFunctions::Intake* intake)
      : _intake(intake), _isRefused(!intake) {}

  // False once the body is longer than any request: then it need not be read further.
  bool Add(std::string_view bytes);
  // Empty once the body has been refused.
  std::string TakeText() { return std::move(_text); }
  bool IsRefused() const { return _isRefused; }

 private:
  void Refuse();

  const CloudFunctions::Intake* _intake;
  std::string _text;
  // All the bytes that have come, those dropped after a refusal too.
  std::size_t _size = 0;
  std::size_t _nextLook = 1;
  bool _isRefused;
};

}  // namespace qb
