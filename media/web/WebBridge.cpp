// The calls into the page's script (see WebBridge.h). Every one goes through the page
// object ZogPage (web/page.js), so the page alone decides how things look and sound.
#include "media/web/WebBridge.h"

#include <emscripten.h>

// The pixels reach the page as a view over the module's memory (subarray, not a copy), so rgba
// must hold width*height*4 bytes; for 640 by 480 that is 1,228,800 bytes.
EM_JS(void, zogjs_present, (const uint8_t* rgba, int width, int height), {
    ZogPage.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

EM_JS(void, zogjs_set_caption, (const char* caption), { ZogPage.setCaption(UTF8ToString(caption)); });
// The C side passes flags as ints; !! turns any non-zero into true for the page.
EM_JS(void, zogjs_set_cursor, (int visible), { ZogPage.setCursor(!!visible); });
EM_JS(void, zogjs_set_full_screen, (int on), { ZogPage.setFullScreen(!!on); });
EM_JS(void, zogjs_set_menu_visible, (int visible), { ZogPage.setMenuVisible(!!visible); });
EM_JS(void, zogjs_menu_changed, (), { ZogPage.menuChanged(); });
// The page's answer comes back as 1 or 0, since the C signature returns an int.
EM_JS(int, zogjs_menu_open, (), { return ZogPage.menuOpen() ? 1 : 0; });
EM_JS(int, zogjs_page_active, (), { return ZogPage.active() ? 1 : 0; });

// out is a byte address, so out >> 2 is its index in HEAP32; the twelve values, each forced to a
// 32-bit integer by | 0, fill kGamepadInts slots in the order the header lists.
EM_JS(void, zogjs_gamepad, (int* out), {
    var r = ZogPage.gamepad();
    var values = [r.touch.present ? 1 : 0, r.touch.x, r.touch.y, r.touch.buttons,
                  r.pad.present ? 1 : 0, r.pad.buttons, r.pad.leftX, r.pad.leftY, r.pad.rightX, r.pad.rightY,
                  r.pad.leftTrigger, r.pad.rightTrigger];
    for (var i = 0; i < values.length; ++i) HEAP32[(out >> 2) + i] = values[i] | 0;
});

// The call awaits the page's promise, so the C caller returns only once the box has been answered.
EM_ASYNC_JS(void, zogjs_message_box, (const char* text, const char* caption), {
    await ZogPage.messageBox(UTF8ToString(text), UTF8ToString(caption));
});

EM_ASYNC_JS(int, zogjs_confirm, (const char* text, const char* caption), {
    return (await ZogPage.confirm(UTF8ToString(text), UTF8ToString(caption))) ? 1 : 0;
});

// A cancelled box (null or undefined) returns a null pointer; otherwise the buffer holds the UTF-8
// bytes plus one for the terminator, so "héllo" needs 6 + 1 = 7 bytes, and the caller frees it.
EM_ASYNC_JS(char*, zogjs_input_box, (const char* title, const char* prompt, const char* initial), {
    var typed = await ZogPage.inputBox(UTF8ToString(title), UTF8ToString(prompt), UTF8ToString(initial));
    if (typed === null || typed === undefined) return 0;
    var size = lengthBytesUTF8(typed) + 1;
    var out = _malloc(size);
    stringToUTF8(typed, out, size);
    return out;
});

EM_ASYNC_JS(void, zogjs_sleep, (int ms), { await ZogPage.sleep(ms); });

// An absent or empty mask returns null and allocates nothing; otherwise the buffer holds one
// coverage byte per pixel, width*height in all, with the width and height written to out[0] and
// out[1].
EM_JS(uint8_t*, zogjs_text, (const char* utf8, int pixelSize, int bold, int* out), {
    var mask = ZogPage.rasterize(UTF8ToString(utf8), pixelSize, !!bold);
    if (!mask || mask.width <= 0 || mask.height <= 0) return 0;
    var buffer = _malloc(mask.width * mask.height);
    HEAPU8.set(mask.ink, buffer);
    HEAP32[(out >> 2) + 0] = mask.width;
    HEAP32[(out >> 2) + 1] = mask.height;
    return buffer;
});

// slice copies the samples into the page, so the caller's buffer may be released once this
// returns.
EM_JS(void, zogjs_sound_create, (int id, const uint8_t* samples, int bytes, int bits, int channels, int rate), {
    ZogPage.audio.create(id, HEAPU8.slice(samples, samples + bytes), bits, channels, rate);
});
EM_JS(void, zogjs_sound_free, (int id), { ZogPage.audio.free(id); });
EM_JS(void, zogjs_sound_play, (int channel, int id, int looped), { ZogPage.audio.play(channel, id, !!looped); });
EM_JS(void, zogjs_sound_stop, (int channel), { ZogPage.audio.stop(channel); });

// The MIDI bytes are copied as well, so the page keeps them after the caller's vector is gone.
EM_JS(void, zogjs_music_open, (const uint8_t* bytes, int size), {
    ZogPage.music.open(HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, zogjs_music_play, (int fromMs, int repeat), { ZogPage.music.play(fromMs, !!repeat); });
EM_JS(void, zogjs_music_pause, (), { ZogPage.music.pause(); });

EM_JS(void, zogjs_splash_show, (int width, int height), { ZogPage.splash.show(width, height); });
// >>> 0 reads the colours as unsigned, so one with its top bit set does not arrive as a negative
// number.
EM_JS(void, zogjs_splash_paint, (int position, int max, const char* text, uint32_t back, uint32_t bar), {
    ZogPage.splash.paint(position, max, UTF8ToString(text), back >>> 0, bar >>> 0);
});
EM_JS(void, zogjs_splash_close, (), { ZogPage.splash.close(); });

EM_JS(void, zogjs_open_url, (const char* url), { ZogPage.openUrl(UTF8ToString(url)); });
