#pragma once

#include "core/save/RecordJson.h"

namespace Tolvan {

// Marks the member whose value, after the type's name, makes a record's key in the store.
struct PrimaryKeyAttribute {
  int value = 0;
};

// A record of the player's progress. Its fields are changed in place and reach the store with its next save.
class BaseData : public Object {
 public:
  virtual std::string_view TypeName() const { return "BaseData"; }
  // Null for a type without a key, which cannot be stored.
  virtual PrimaryKeyAttribute* PrimaryKey() { return nullptr; }
  // In stored order, after "ID" and "IsModify".
  virtual RecordFields Fields() { return {}; }

  // Stores the record at once.
  virtual void SaveData();
  virtual void SaveData(const Object* /*obj*/) { SaveData(); }
  // Queues the record for the store's batched write.
  void AutoSave();
  void Saved() { modify = false; }
  bool IsModify() const { return modify; }

 private:
  bool modify = false;
};

// The base of a record type whose name is `Self::kName` and whose key is its ID.
template <class Self>
class KeyedData : public BaseData {
 public:
  int ID() const { return id.value; }
  std::string_view TypeName() const final { return Self::kName; }
  PrimaryKeyAttribute* PrimaryKey() final { return &id; }

 private:
  PrimaryKeyAttribute id;
};

}  // namespace Tolvan
