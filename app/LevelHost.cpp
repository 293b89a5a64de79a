// The level host over the main form.
#include "app/LevelHost.h"

#include "app/MainForm.h"
#include "media/Dialogs.h"
#include "media/Platform.h"
#include "sprites/background/BackGround1.h"
#include "sprites/engine/SpriteEngine.h"

// Every call is forwarded to the form's members; the host keeps no state of its own.
DXInput& TLevelHost::Input() { return form_.Input; }
bool TLevelHost::InputEnabled() const { return form_.InputEnabled; }
bool TLevelHost::Option(std::string_view itemName) const { return form_.Menu.Checked(itemName); }
int TLevelHost::Scene() const { return form_.Scene; }
// The view is copied into a string because the form takes a const std::string&.
void TLevelHost::PlaySound(std::string_view name) { form_.PlayWave(std::string(name)); }
void TLevelHost::PlayMusic(const std::string& file, bool loop) { form_.PlayMusic(file, loop); }
const TMap* TLevelHost::Level() const { return form_.CurrentLevel(); }

// Returns an empty name when the form has no current level.
std::string TLevelHost::LevelName() const {
    const TMap* level = form_.CurrentLevel();
    return level ? level->LevelName : std::string();
}

TScrollBackground* TLevelHost::Background() { return form_.BackGround; }
// This assumes the form still owns its sprite engine; the form's destructor resets the engine
// before it clears the game host.
TSpriteEngine& TLevelHost::Engine() { return *form_.SpriteEngine; }
Surface& TLevelHost::Screen() { return form_.surface; }
TDXImageListEX& TLevelHost::ImageList(int n) { return form_.Res->ImageList(n); }
const TLevelSkinSet& TLevelHost::Skins() const { return form_.LevelSkins; }
std::string TLevelHost::LevelNameByIndex(int index) {
    // Returns "*" without any lookup while no map library is loaded.
    if (!form_.MapLib.MapLib) return "*";
    std::string name;
    ::LevelNameByIndex(*form_.MapLib.MapLib, index, name, form_.platform.GetDialogs());
    return name;
}

// Uses the application title as the caption of every message box shown for the level.
void TLevelHost::MessageBox(const std::string& text) {
    form_.platform.GetDialogs().MessageBox(text, TMainForm::kApplicationTitle);
}

void TLevelHost::LevelExit(const std::string& targetLevel) { form_.LevelExit(targetLevel); }
