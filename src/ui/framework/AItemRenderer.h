#pragma once

#include <vector>

#include "core/AComponent.h"

namespace Tolvan {

class IAList {
 public:
  virtual void RefreshData(std::vector<Payload> datas) = 0;
  template <class T>
  void RefreshData(const std::vector<T>& datas) {
    RefreshData(std::vector<Payload>(datas.begin(), datas.end()));
  }
  virtual void RefreshView() = 0;

 protected:
  ~IAList() = default;
};

// The component that shows one data object on a list's item.
class IAItemRenderer : public AComponent {
 public:
  virtual Payload SubData() const = 0;
  // Throws an Error for an object of the wrong type.
  virtual void SetSubData(const Payload& data) = 0;
  virtual void DataChange() {}
};

template <class T>
class AItemRenderer : public IAItemRenderer {
 public:
  // An Object is held by a handle, anything else as a copy.
  using Held = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, T>;

  const Held& Data() const { return _Data; }
  void SetData(Held data) {
    _Data = std::move(data);
    DataChange();
  }

  Payload SubData() const final { return _Data; }
  void SetSubData(const Payload& data) final {
    auto* value = data.As<T>();
    if (!value) throw Error("{} was given something that is no {}", GetNode().Describe(), NameOf(typeid(T)));
    SetData(*value);
  }

 private:
  Held _Data{};
};

}  // namespace Tolvan
