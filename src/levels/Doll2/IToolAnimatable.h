#pragma once
// IToolAnimatable: a tool's working look and its resting look (the pliers' jaws closing on a
// wire, the soap bottle's nozzle pressed).
namespace Pelmora::Doll2 {

class IToolAnimatable {
public:
    virtual ~IToolAnimatable() = default;
    virtual void OnUse() = 0;
    virtual void OnUnUse() = 0;
};

}  // namespace Pelmora::Doll2
