/*
 * Takes a body piece by piece and tests the total size, the function's own limit and then the
 * shape; after Refuse, later pieces are counted but not stored.
 */
#include "tools/cloud/ArrivingBody.h"

#include "engine/json/JsonShape.h"

namespace qb {

bool ArrivingBody::Add(std::string_view bytes) {
  _size += bytes.size();
  if (_size > CloudFunctions::kMaxRequestSize) {
    Refuse();
    return false;
  }
  if (_isRefused) return true;
  if (_text.size() + bytes.size() > _intake->maxSize) {
    Refuse();
    return true;
  }
  _text += bytes;
  if (_text.size() >= _nextLook) {
    _nextLook = 2 * _text.size();
    if (!_intake->shape.MayBegin(_text)) Refuse();
  }
  return true;
}

void ArrivingBody::Refuse() {
  _isRefused = true;
  // The swap gives the memory back, which clear() need not do.
  std::string().swap(_text);
}

}  // namespace qb
