// The main form as the level's sprites see it: the host they ask for input, options,
// sounds, the level and its pictures, and to whom the hero hands over at an exit.
#pragma once

#include "sprites/GameHost.h"

class TMainForm;

class TLevelHost final : public TGameHost {
public:
    explicit TLevelHost(TMainForm& form) : form_(form) {}

    DXInput& Input() override;
    bool InputEnabled() const override;
    bool Option(std::string_view itemName) const override;
    int Scene() const override;
    void PlaySound(std::string_view name) override;
    void PlayMusic(const std::string& file, bool loop) override;
    const TMap* Level() const override;
    std::string LevelName() const override;
    TScrollBackground* Background() override;
    TSpriteEngine& Engine() override;
    Surface& Screen() override;
    TDXImageListEX& ImageList(int n) override;
    const TLevelSkinSet& Skins() const override;
    std::string LevelNameByIndex(int index) override;
    void MessageBox(const std::string& text) override;
    void LevelExit(const std::string& targetLevel) override;

private:
    TMainForm& form_;
};
