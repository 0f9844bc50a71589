#pragma once
// The data service: configuration assets, saved-data holders, and records stored under a text key.
//
// A record is stored as its compact JSON (members in declaration order, see platform/storage/json.h)
// in UTF-8; the back end then keeps it as Base64 in the preference store or as a file (scrambled
// with the device id). LoadData gives nothing for a missing record, and also for one that cannot be
// read back (empty, malformed Base64, invalid UTF-8, JSON that is not the record, a file scrambled
// with another device id): its bytes are then kept beside the save as "<key>.corrupt" and one error
// is logged, so the holder can start a new record without losing the old bytes.
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "platform/engine/object.h"
#include "platform/storage/json.h"
#include "src/framework/Service/IService.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/Configs/GameConfig.h"
#include "src/shell/Data/GameData.h"

class IDataManager : public ServiceInterface<IDataManager> {
public:
    // The first configuration asset of exactly type T, or nothing.
    template <class T>
    std::shared_ptr<T> GetConfig() {
        return std::dynamic_pointer_cast<T>(FindConfig(typeid(T), engine::TypeFullName<T>()));
    }
    // The first saved-data holder of exactly type T, or nothing.
    template <class T>
    engine::Ref<T> GetData() {
        return engine::Ref<T>(dynamic_cast<T*>(FindData(typeid(T), engine::TypeFullName<T>())));
    }
    // Stores the record under the key; false (after an error line) when the write failed.
    template <class T>
    bool SaveData(const std::string& key, const T& record) {
        return SaveText(key, engine::JsonUtility::ToJson(record));
    }
    template <class T>
    std::optional<T> LoadData(const std::string& key) {
        std::optional<std::string> text = LoadText(key);
        if (!text) return std::nullopt;
        std::optional<T> record = engine::JsonUtility::FromJson<T>(*text);
        if (!record) KeepUnreadable(key, "it is not a record");
        return record;
    }
    virtual bool HasData(const std::string& key) = 0;

    // ---- The back end under the templates ----
    virtual std::shared_ptr<GameConfig> FindConfig(const std::type_info& type, const std::string& fullName) = 0;
    virtual GameData* FindData(const std::type_info& type, const std::string& fullName) = 0;
    virtual bool SaveText(const std::string& key, const std::string& json) = 0;
    // The stored JSON text; nothing when missing, or when unreadable (then already kept aside).
    virtual std::optional<std::string> LoadText(const std::string& key) = 0;
    // Keeps the stored bytes of the key beside the save and logs one error.
    virtual void KeepUnreadable(const std::string& key, const std::string& reason) = 0;
};
