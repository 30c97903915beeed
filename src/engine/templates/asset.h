#pragma once

#include <memory>
#include <typeinfo>

#include "engine/templates/assets.h"

namespace fb {

/// A record that a template gives in place, or as the path of a data file that all its users then share.
template <class T>
struct Asset : std::shared_ptr<const T> {
  using std::shared_ptr<const T>::operator=;
};

template <class T>
void Read(const Node& node, Asset<T>& asset, Reader& reader) {
  std::shared_ptr<const void> unshared;
  const std::string file = node.isScalar() ? reader.assets().Locate(node) : "";
  std::shared_ptr<const void>& slot =
      file.empty() ? unshared : reader.assets().RecordSlot(file + typeid(T).name());
  if (!slot) {
    const size_t faultsBefore = reader.faults().size();
    Reader dataReader(reader.assets(), reader.faults());
    const auto record = std::make_shared<T>();
    Read(file.empty() ? node : reader.assets().Document(file), *record, dataReader);
    if (reader.faults().size() == faultsBefore) slot = record;
  }
  asset = std::static_pointer_cast<const T>(slot);
}

}  // namespace fb
