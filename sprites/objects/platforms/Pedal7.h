// The circling platform (map id 66): goes round its centre at a radius of 30 pixels,
// 0.05 radians per frame. The map places the centre where the platform was put.
#pragma once

#include <cstdint>

#include "sprites/objects/platforms/Pedal.h"

class TPedal7 : public TPedal {
public:
    explicit TPedal7(TSprite* AParent) : TPedal(AParent) {}
    void DoCollide(TSprite* Other, bool& Done) override;
    // It circles the point the map put it on.
    void AfterPlace() override {
        CenterX = X;
        CenterY = Y;
    }

    double Angle = 0;    // radians
    double CenterX = 0;  // screen pixels; follows the level's scroll
    double CenterY = 0;
    int32_t Radius = 30;  // pixels

protected:
    bool Travel(int MoveCount) override;
};
