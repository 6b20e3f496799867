#pragma once

// Keeps a flag up for the length of a scope, and lowers it however that ends: by an exception too,
// or by its task being stopped.
class RaisedFlag final {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};
