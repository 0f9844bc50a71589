/*
 * Implements the JSON nodes and documents on top of nlohmann::ordered_json, hiding that type from
 * callers behind a void pointer. A Document owns the whole tree, and each Node merely points at a
 * value inside it, so nodes must not outlive the document.
 */
#include "platform/storage/json.h"

#include <nlohmann/json.hpp>

namespace engine::json_detail {

namespace {
using Json = nlohmann::ordered_json;  // members keep the order they were written in
Json& J(void* v) { return *static_cast<Json*>(v); }
}  // namespace

bool Node::IsNull() const { return J(v_).is_null(); }
bool Node::IsBool() const { return J(v_).is_boolean(); }
bool Node::IsNumber() const { return J(v_).is_number(); }
bool Node::IsUnsigned() const { return J(v_).is_number_unsigned(); }
bool Node::IsInteger() const { return J(v_).is_number_integer(); }
bool Node::IsString() const { return J(v_).is_string(); }
bool Node::IsArray() const { return J(v_).is_array(); }
bool Node::IsObject() const { return J(v_).is_object(); }
bool Node::GetBool() const { return J(v_).get<bool>(); }
// The getters convert without a range check, so callers test the kind and sign first.
uint64_t Node::GetUnsigned() const { return J(v_).get<uint64_t>(); }
int64_t Node::GetInteger() const { return J(v_).get<int64_t>(); }
double Node::GetDouble() const { return J(v_).get<double>(); }
std::string Node::GetString() const { return J(v_).get<std::string>(); }
size_t Node::Size() const { return J(v_).size(); }
// The index must be below Size(); this access does not report one that is too large.
Node Node::Element(size_t i) const { return Node(&J(v_)[i]); }

bool Node::Member(const char* name, Node& out) const {
    Json& j = J(v_);
    // On a value that is not an object, find gives end, so the answer is simply false.
    auto it = j.find(name);
    if (it == j.end()) return false;
    out = Node(&*it);
    return true;
}

void Node::SetBool(bool v) { J(v_) = v; }
void Node::SetInteger(int64_t v) { J(v_) = v; }
void Node::SetUnsigned(uint64_t v) { J(v_) = v; }
void Node::SetDouble(double v) { J(v_) = v; }
void Node::SetString(const std::string& v) { J(v_) = v; }
void Node::SetArray() { J(v_) = Json::array(); }
void Node::SetObject() { J(v_) = Json::object(); }

Node Node::Append() {
    Json& j = J(v_);
    // push_back turns a null value into an array, but throws on other kinds that are not arrays.
    j.push_back(nullptr);
    return Node(&j.back());
}

// A name already present gives its existing member, value included, rather than a second one.
Node Node::Add(const char* name) { return Node(&J(v_)[name]); }

struct Document::Impl {
    Json root;
};

Document::Document() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to destroy it.
Document::~Document() = default;

Node Document::Root() { return Node(&impl_->root); }

bool Document::Parse(std::string_view text) {
    // The last argument turns exceptions off: bad text yields a discarded value, replaced below by
    // null so that Root() stays usable.
    impl_->root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (impl_->root.is_discarded()) {
        impl_->root = nullptr;
        return false;
    }
    return true;
}

std::string Document::Dump(int indent) const {
    // The false leaves non-ASCII characters as UTF-8 instead of escaping them.
    return impl_->root.dump(indent, ' ', false, nlohmann::detail::error_handler_t::replace);
}

}  // namespace engine::json_detail
