#pragma once
// A producer of native advertisements of one format.
class INativeProduce {
public:
    virtual ~INativeProduce() = default;
    virtual void SetAdFormat() = 0;
};
