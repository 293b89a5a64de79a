// A sprite's position and size fields: plain numbers to read and write, that tell their
// sprite when they change so the engine's collision index stays exact.
#pragma once

class TSprite;

// Reads as a T; every write (=, +=, -=, *=, /=, ++, --) notifies the owning sprite.
// Templates that deduce from the argument (std::max, std::min) and varargs (printf) need
// the value spelt out: std::max(double(X), 0.0). A copy (auto x = X) is a plain local
// value that belongs to no sprite.
template <class T>
class TSpriteField {
public:
    explicit TSpriteField(TSprite* owner, T value = T()) : owner_(owner), value_(value) {}
    TSpriteField(const TSpriteField& other) : owner_(nullptr), value_(other.value_) {}
    TSpriteField& operator=(const TSpriteField& other) { return *this = other.value_; }

    operator T() const { return value_; }
    T get() const { return value_; }

    TSpriteField& operator=(T v) {
        if (v != value_) {
            value_ = v;
            Changed();
        }
        return *this;
    }
    TSpriteField& operator+=(T v) { return *this = value_ + v; }
    TSpriteField& operator-=(T v) { return *this = value_ - v; }
    TSpriteField& operator*=(T v) { return *this = value_ * v; }
    TSpriteField& operator/=(T v) { return *this = value_ / v; }
    TSpriteField& operator++() { return *this = value_ + 1; }
    TSpriteField& operator--() { return *this = value_ - 1; }
    T operator++(int) {
        T old = value_;
        *this = value_ + 1;
        return old;
    }
    T operator--(int) {
        T old = value_;
        *this = value_ - 1;
        return old;
    }

private:
    void Changed();  // defined in Sprite.h, once TSprite is complete
    TSprite* owner_;
    T value_;
};
