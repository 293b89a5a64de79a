// A small level for sprite tests without the main form: the host the sprites talk to,
// an engine on a surface, pack lists holding pictures of known sizes, and a hand-built
// tile background whose solid cells the test paints.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/MainMenu.h"
#include "data/DXImageListEX.h"
#include "data/GameState.h"
#include "data/Map.h"
#include "data/ResPack.h"
#include "media/platform/InputStates.h"
#include "media/draw/Surface.h"
#include "sprites/GameHost.h"
#include "sprites/engine/LevelGlobals.h"
#include "../PackFixtures.h"
#include "sprites/background/LevelSkinSet.h"
#include "sprites/engine/ScrollBackground.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/hero/TavioSprite.h"

class SpriteTestHost : public TGameHost {
public:
    // Sizes that decide the physics in these tests: a 16x16 small hero, a 16x32 big one,
    // 1-pixel point probes, 16x1 head and foot lines, side lines as tall as the hero.
    SpriteTestHost() : level_(40, 15) {
        SetGameHost(this);
        BuildMainMenu(menu_, &options_);
        engine_.SetSurface(&screen_);
        level_.LevelName = "1-1";
        AddPicture(1, "CheckPoint", 1, 1);
        AddPicture(1, "CheckUpDown", 16, 1);
        AddPicture(1, "CheckLeftRight", 1, 16);
        AddPicture(1, "CheckLeftRight_big", 1, 32);
        AddPicture(1, "CheckLeftRight_26", 1, 26);
        AddPicture(1, "glitter", 2, 2);
        AddPicture(1, "Bubble", 4, 4);
        AddPicture(1, "Obstacle", 16, 16);
        for (int list : {4, 5}) {
            for (const char* slot : {"rest", "move", "jump", "swim"}) {
                AddPicture(list, std::string("small_") + slot, 16, 16);
                AddPicture(list, std::string("small_") + slot + "_b", 16, 16);
            }
            for (const char* slot : {"rest", "move", "jump", "swim", "squat"}) {
                AddPicture(list, std::string("big_") + slot, 16, 32);
                AddPicture(list, std::string("big_") + slot + "_b", 16, 32);
            }
            for (const char* n : {"growUp", "growUp_b", "Shrink", "Shrink_b"}) AddPicture(list, n, 16, 32);
            AddPicture(list, "flying", 16, 16);
            AddPicture(list, "flying_b", 16, 16);
            AddPicture(list, "small_die", 16, 16, 2);
            AddPicture(list, "big_die", 16, 32, 2);
        }
        AddPicture(4, "big2_die", 16, 32, 2);
        for (const char* slot : {"rest", "move", "jump", "swim", "squat"}) {
            AddPicture(4, std::string("big2_") + slot, 16, 32);
            AddPicture(4, std::string("big2_") + slot + "_b", 16, 32);
        }
        AddPicture(6, "TileSet", 16, 16);
    }
    ~SpriteTestHost() override {
        engine_.Clear();
        SetGameHost(nullptr);
    }

    // A picture of w x h (one pattern, or `patterns` side by side) in list n.
    TPictureCollectionItem& AddPicture(int n, const std::string& name, int w, int h, int patterns = 1) {
        TPictureCollectionItem& item = lists_[static_cast<size_t>(n - 1)].Add();
        item.Name = name;
        item.SetPicture(packtest::Solid(w * patterns, h, RGB(200, 40, 40)));
        item.PatternWidth = w;
        item.PatternHeight = h;
        item.Transparent = false;
        return item;
    }

    // The level background: cols x rows cells of 16x16, none solid until painted.
    TScrollBackground& MakeBackground(int cols = 40, int rows = 15) {
        bg_ = new TScrollBackground(&engine_);
        bg_->TileImage = &lists_[5].Find("TileSet");  // the tile size only: 16 x 16
        bg_->SetMapSize(cols, rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) bg_->SetSolid(c, r, false);
        bg_->CollideEnabled = true;
        return *bg_;
    }
    // Solid cells with tile number `tile` over columns c0..c1 of row r.
    void Floor(int r, int c0, int c1, int32_t tile = 1) {
        for (int c = c0; c <= c1; ++c) {
            bg_->SetSolid(c, r, true);
            bg_->SetCell(c, r, tile);
        }
    }

    // Whether s was killed: marked dead, or already freed by a frame's sweep. s is compared
    // by address with the sprites still in the engine's tree and read only if it is one.
    bool Gone(const TSprite* s) const { return !Holds(engine_, s) || s->IsDead(); }
    static bool Holds(const TSprite& parent, const TSprite* s) {
        if (const std::vector<TSprite*>* children = parent.Children())
            for (const TSprite* c : *children)
                if (c == s || Holds(*c, s)) return true;
        return false;
    }

    // One play frame of the sprites: the held input to the hero, move with MoveCount 16,
    // then sweep.
    void Frame() {
        if (state_.Tavio != nullptr) state_.Tavio->TakeControls(held_);
        engine_.Move(16);
        engine_.Sweep();
        game_.FrameCounter = game_.FrameCounter >= 100 ? 0 : game_.FrameCounter + 1;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // The input held from the next frame on.
    void Hold(InputSet states) { held_ = states; }

    // TGameHost
    bool InputEnabled() const override { return inputEnabled_; }
    const TGameOptions& Options() const override { return options_; }
    TGame& Game() override { return game_; }
    TLevelState& LevelState() override { return state_; }
    SceneNo Scene() const override { return scene_; }
    SceneNo NextScene() const override { return nextScene_; }
    void PlaySound(std::string_view name) override { sounds_.emplace_back(name); }
    void PlayMusic(const std::string& file, bool) override { music_.push_back(file); }
    const TMap* Level() const override { return &level_; }
    std::string LevelName() const override { return level_.LevelName; }
    TScrollBackground* Background() override { return bg_; }
    TSpriteEngine& Engine() override { return engine_; }
    Surface& Screen() override { return screen_; }
    TDXImageListEX& ImageList(ImageListNo list) override {
        const int n = ImageListNumber(list);
        return pack_ != nullptr ? pack_->ImageList(n) : lists_.at(static_cast<size_t>(n - 1));
    }
    const TLevelSkinSet& Skins() const override { return skins_; }
    std::string LevelNameByIndex(int index) override {
        if (index < 0 || index >= static_cast<int>(levels_.size())) {
            boxes_.push_back("Level not found!");
            return "*";
        }
        return levels_[static_cast<size_t>(index)];
    }
    void MessageBox(const std::string& text) override { boxes_.push_back(text); }
    void LevelExit(const std::string& targetLevel) override { exits_.push_back(targetLevel); }

    int Count(const std::vector<std::string>& v, const std::string& s) const {
        int n = 0;
        for (const auto& x : v) n += x == s;
        return n;
    }

    TSpriteEngine engine_;
    Surface screen_{320, 240};
    std::array<TDXImageListEX, 6> lists_;
    TResLists* pack_ = nullptr;  // when set, the pictures come from this pack instead
    TMap level_;
    TScrollBackground* bg_ = nullptr;
    InputSet held_ = 0;
    bool inputEnabled_ = true;
    SceneNo scene_ = SceneMain;
    SceneNo nextScene_ = SceneNone;
    MenuModel menu_;
    TGameOptions options_;  // the game's menu with its initial marks
    TGame game_;
    TLevelState state_;
    TLevelSkinSet skins_;
    std::vector<std::string> levels_{"1-1", "ani01", "1-2", "1-3", "1-4"};
    std::vector<std::string> sounds_, music_, boxes_, exits_;
};

// Gone(s) of the host the sprites are asking now (the tests' one SpriteTestHost).
inline bool Gone(const TSprite* s) { return dynamic_cast<SpriteTestHost&>(*GameHost()).Gone(s); }
