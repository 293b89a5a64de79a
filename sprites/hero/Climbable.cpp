// The list of live climbables.
#include "sprites/hero/Climbable.h"

#include <algorithm>

namespace {

// This is a function-local static, so the list exists before the first climbable registers.
std::vector<TClimbable*>& LiveClimbables() {
    static std::vector<TClimbable*> live;
    return live;
}

}  // namespace

// Each climbable joins the list in its constructor, which keeps the list in creation order.
TClimbable::TClimbable(TSprite* AParent) : TImageSprite(AParent) { LiveClimbables().push_back(this); }

TClimbable::~TClimbable() {
    auto& live = LiveClimbables();
    // Every entry equal to this is erased, so a freed climbable never stays listed.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

const std::vector<TClimbable*>& TClimbable::Live() { return LiveClimbables(); }
