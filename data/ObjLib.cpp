// The object templates of the map library.
#include "data/ObjLib.h"

#include "data/GbkText.h"

void TObjLib::Clear() { Objects.clear(); }

TObj& TObjLib::AddObj(int width, int height) {
    auto obj = std::make_unique<TObj>(width, height);
    int index = Count();
    // Index is Count before the push, so the first template is numbered 0. The name is stored as
    // GBK, like the names read from the file.
    obj->ObjName = Utf8ToGbk("对象" + std::to_string(index));
    Objects.push_back(std::move(obj));
    Current = index;
    LastWidth = width;
    LastHeight = height;
    return *Objects.back();
}
