#pragma once
// Base of a saved-data holder: a component that owns one record and creates, loads and saves it
// through the data service. DataKey is the record's key in either back end: the full name of the
// holder's type by default; a holder whose saves must stay readable across builds fixes it.
#include <string>

#include "platform/engine/object.h"

class GameData : public engine::Component {
public:
    virtual std::string DataKey() const { return engine::TypeFullName(typeid(*this)); }

    virtual void Init() = 0;
    virtual void NewData() = 0;
    virtual void LoadData() = 0;
    virtual void SaveData() = 0;
};
