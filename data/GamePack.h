// The start-up check that the files of a complete installation are present.
#pragma once

#include <string>
#include <vector>

class Dialogs;

inline constexpr char kMsgGameFilesMissing[] =
    "警告: \r    检测到游戏文件缺失\r    详情见Log.txt\r    请联系取得完整的游戏包\r    -- VO Dodazi";

class TGamePack {
public:
    TGamePack();

    // The 14 names of a complete installation, in order, relative to the working folder.
    const std::vector<std::string>& Names() const { return names_; }

    // Logs "File missing:" + name for each absent file; true when none is absent. The two
    // Windows libraries of the list are part of the executable here and count as present.
    bool CheckGameFiles() const;
    // The start-up step: the check, then the warning box when something is missing.
    bool CheckGameFilesAndWarn(Dialogs& dialogs) const;

private:
    std::vector<std::string> names_;
};
