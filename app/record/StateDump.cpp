// Building the state and trace records.
#include "app/record/StateDump.h"

#include "app/MainForm.h"
#include "app/level/LevelSession.h"
#include "data/GameState.h"
#include "app/RunPlatform.h"
#include "app/record/StateHash.h"
#include "companion/Companion.h"
#include "media/platform/SoundDevice.h"
#include "sprites/background/BackGround1.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/hero/TavioSprite.h"

using nlohmann::json;

namespace {

// The player's eight fields under their own member names; nlohmann::json keeps object keys sorted,
// so the written order is alphabetical rather than the order given here.
json PlayerRecord(const TPlayer& player) {
    return {{"name", player.name},   {"score", player.score}, {"coin", player.coin},
            {"life", player.life},   {"level", player.level}, {"time", player.time},
            {"FStatus", player.FStatus}, {"BulletType", player.BulletType}};
}

}  // namespace

json SpritesRecord(const TMainForm& form) {
    // Without a sprite engine the record is JSON null rather than an empty array, so a reader can
    // tell "no level" from "no sprites".
    if (!form.SpriteEngine) return nullptr;
    json list = json::array();
    // LiveSprites leaves out killed sprites and keeps the engine's move order, so the arrays of
    // two runs in the same state line up entry by entry.
    for (const TSprite* s : LiveSprites(*form.SpriteEngine)) {
        std::optional<int32_t> mode = s->TracedMode();
        json one = {{"class", SpriteClassName(*s)},
                    {"x", double(s->X)},
                    {"y", double(s->Y)},
                    {"z", s->Z()},
                    {"width", int32_t(s->Width)},
                    {"height", int32_t(s->Height)},
                    {"visible", s->Visible},
                    {"collide", s->CollideEnabled},
                    {"mode", mode ? json(*mode) : json(nullptr)}};
        // The life key is present only for sprites whose TracedLife has a value; for the others it
        // is absent, not null as mode is.
        if (std::optional<int32_t> life = s->TracedLife()) one["life"] = *life;
        list.push_back(std::move(one));
    }
    return list;
}

json TraceRecord(const TMainForm& form, long frame, uint64_t stateHash, bool withSprites) {
    json j;
    j["frame"] = frame;
    j["hash"] = HashHex(stateHash);
    j["scene"] = form.Scenes().Scene;
    j["sub_scene"] = form.Scenes().SubScene;
    j["next_scene"] = form.Scenes().NextScene;
    j["player"] = PlayerRecord(form.Game.player);
    // With no hero the key is still written, holding null; the background below does the same.
    if (const TTavioSprite* hero = form.Level().Hero()) {
        j["hero"] = {{"x", double(hero->X)},       {"y", double(hero->Y)},          {"state", hero->State},
                     {"vstate", hero->VState},     {"facing", hero->Facing},        {"hspeed", hero->HSpeed},
                     {"vspeed", hero->VSpeed},     {"state_done", hero->StateDone}};
    } else {
        j["hero"] = nullptr;
    }
    if (const TBackGround1* bg = form.Level().BackGround) {
        j["background"] = {{"x", double(bg->X)}, {"y", double(bg->Y)}, {"scroll_dx", bg->ScrollDX},
                           {"scroll_dy", bg->ScrollDY}};
    } else {
        j["background"] = nullptr;
    }
    // Only with withSprites, and even then the value is null outside a level.
    if (withSprites) j["sprites"] = SpritesRecord(form);
    return j;
}

json LogRecord() {
    json log = json::array();
    for (const std::string& m : companion::LoggedMessages()) log.push_back(m);
    return log;
}

json StateRecord(const TMainForm& form, RunPlatform& platform, long frame) {
    // The hash is taken here from the form's present state, so the state file's hash is what
    // HashState gives at this frame; sprites are always included.
    json j = TraceRecord(form, frame, HashState(form).total, true);
    // Null when the game has no levels, so LevelName is never asked for one.
    j["level_name"] = form.LevelCount() > 0 ? json(form.LevelName(form.Game.player.level)) : json(nullptr);
    j["sprite_count"] = form.SpriteEngine ? json(form.SpriteEngine->SpriteCount) : json(nullptr);
    j["error_text"] = form.ErrorText;
    GameAudio::MusicState music = form.Audio->Music();
    j["music"] = {{"file", music.file}, {"loop", music.loop}, {"playing", music.playing}};
    if (const std::deque<std::string>* played = platform.GetSound().PlayedLog()) {
        j["sounds"] = json::array();
        for (const std::string& s : *played) j["sounds"].push_back(s);
    } else {
        j["sounds"] = nullptr;  // a device that really plays sounds keeps no list
    }
    j["log"] = LogRecord();
    j["boxes"] = platform.Boxes().Boxes();
    json menu = json::object();
    // One entry per named item; since operator[] assigns, an item whose name was already seen
    // replaces the earlier entry.
    for (const MenuItem* item : form.Menu.NamedItems())
        menu[item->name] = {{"checked", item->checked}, {"enabled", item->enabled}};
    j["menu"] = menu;
    return j;
}
