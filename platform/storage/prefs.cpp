/*
 * Keeps a World's preferences in a map in memory and mirrors them to one JSON file. The store
 * loads the file once, when it is constructed; after that, reads come from the map, and changes
 * only set dirty_ until a save writes the whole map out. Saves happen on request, or during
 * quitting if something changed. A file that cannot be read as a store is moved aside while
 * loading or, failing that, before a later save writes. The static functions at the end look up
 * the current World's store on each call.
 */
#include "platform/storage/prefs.h"

#include <cmath>

#include "platform/engine/log.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace engine {

// File layout: {"ints":{key:int...},"floats":{key:number...},"strings":{key:text...}}, keys sorted.

PrefsStore::PrefsStore(World& world)
    : world_(world), path_(Files::Combine(world.settings().persistentDataPath, FileName())) {
    // The member initialisers have all run by now, so Load can use path_ and set keepAsidePending_
    // without it being reset afterwards.
    Load();
}

PrefsStore::~PrefsStore() {
    // The quit notification may be the World's last act: make sure it reached the disk.
    if (world_.isQuitting()) SaveIfDirty();
}

// Fills a local map and hands it to values_ only when every section present was readable, so one
// bad entry leaves the store empty rather than half filled. A missing section counts as empty.
void PrefsStore::Load() {
    auto text = Files::ReadAllText(path_);
    if (!text) return;  // first run
    auto doc = JsonUtility::Parse(*text);
    std::map<std::string, Value> loaded;
    bool ok = doc && doc->is_object();
    // ok is shared by the three calls below: after the first failure the later sections are
    // skipped. A key present in several sections keeps the last one read, so strings win over
    // floats and floats over ints.
    auto section = [&](const char* name, auto reader) {
        if (!ok) return;
        auto it = doc->find(name);
        if (it == doc->end()) return;
        if (!it->is_object()) { ok = false; return; }
        for (auto& [k, v] : it->items()) {
            if (!reader(k, v)) { ok = false; return; }
        }
    };
    section("ints", [&](const std::string& k, const OrderedJson& v) {
        int i = 0;
        if (!json_detail::Read(v, i)) return false;
        loaded[k] = i;
        return true;
    });
    section("floats", [&](const std::string& k, const OrderedJson& v) {
        float f = 0;
        if (v.is_null()) f = std::nanf("");  // a NaN is written as null
        else if (!json_detail::Read(v, f)) return false;
        loaded[k] = f;
        return true;
    });
    section("strings", [&](const std::string& k, const OrderedJson& v) {
        std::string s;
        if (!json_detail::Read(v, s)) return false;
        loaded[k] = std::move(s);
        return true;
    });
    // dirty_ stays false on this path, so a bad file alone does not cause a write at quit.
    if (!ok) {
        std::string aside;
        if (KeepAside(aside)) {
            Debug::LogError("PlayerPrefs: " + path_ + " is not a preference file; starting empty (kept as " + aside + ")");
        } else {
            // Left in place: the next save moves it aside before writing over it.
            keepAsidePending_ = true;
            Debug::LogError("PlayerPrefs: " + path_ + " is not a preference file; starting empty (it could not be kept aside yet)");
        }
        return;
    }
    values_ = std::move(loaded);
}

bool PrefsStore::KeepAside(std::string& aside) {
    // Never over a copy kept earlier.
    aside = path_ + ".corrupt";
    // With .corrupt and .corrupt.2 both present, n goes through 2 and 3 and the loop stops at
    // .corrupt.3. The last name it can reach is .corrupt.999.
    for (int n = 2; Files::Exists(aside) && n < 1000; ++n) aside = path_ + ".corrupt." + std::to_string(n);
    return Files::Move(path_, aside);
}

// Replaces whatever the key held, including a value of another kind, and marks the store changed
// even when the new value equals the old.
void PrefsStore::Set(const std::string& key, Value v) {
    values_[key] = std::move(v);
    dirty_ = true;
}

// The pointer leads into the map: it stays valid while other keys are added or removed, but not
// once this key is deleted.
const PrefsStore::Value* PrefsStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PrefsStore::Delete(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

void PrefsStore::DeleteAll() {
    // Tested before the clear, which would hide whether there was anything to remove.
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

// Writes even when nothing changed; SaveIfDirty is the one that tests. A failed attempt leaves
// dirty_ as it was, so a pending change is tried again by the next save.
bool PrefsStore::Save() {
    OrderedJson ints = OrderedJson::object(), floats = OrderedJson::object(), strings = OrderedJson::object();
    for (const auto& [k, v] : values_) {
        if (auto* i = std::get_if<int>(&v)) ints[k] = *i;
        else if (auto* f = std::get_if<float>(&v)) floats[k] = json_detail::Write(*f);
        else strings[k] = std::get<std::string>(v);
    }
    OrderedJson doc = OrderedJson::object();
    doc["ints"] = std::move(ints);
    doc["floats"] = std::move(floats);
    doc["strings"] = std::move(strings);
    // By default dump throws on malformed UTF-8, which a stored string may hold. The replace
    // handler writes U+FFFD in its place, so one bad string does not stop the save.
    std::string text = doc.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
    if (keepAsidePending_) {
        std::string aside;
        if (!KeepAside(aside)) {
            Debug::LogError("PlayerPrefs: could not write " + path_ + " (the unreadable file there could not be kept aside)");
            return false;
        }
        // Cleared before the write: the old file has already gone from path_, so a retry after a
        // failed write has nothing left to move.
        keepAsidePending_ = false;
        Debug::Log("PlayerPrefs: the unreadable " + path_ + " is kept as " + aside);
    }
    if (!Files::WriteAllText(path_, text)) {
        Debug::LogError("PlayerPrefs: could not write " + path_);
        return false;
    }
    dirty_ = false;
    return true;
}

void PrefsStore::SaveIfDirty() {
    if (dirty_) Save();
}

void PrefsStore::OnPhase(FramePhase phase) {
    // Catches changes made after OnApplicationQuit has already saved.
    if (phase == FramePhase::EndOfFrame && world_.isQuitting()) SaveIfDirty();
}

// ---- PlayerPrefs ----

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }
// get_if gives null for a value of another kind, so a key set with SetInt reads here as the
// default; nothing is converted. GetInt and GetFloat work the same way.
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto* v = Store().Find(key);
    auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : defaultValue;
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().Set(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto* v = Store().Find(key);
    auto* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : defaultValue;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    auto* v = Store().Find(key);
    auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}
bool PlayerPrefs::HasKey(const std::string& key) { return Store().Has(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }

}  // namespace engine
