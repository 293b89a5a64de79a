// The calls the web backend makes into the page's script (web/page.js, the global
// ZogPage): drawing, menus, boxes, text, sound, music, the gamepad and the splash. Each
// is defined once in WebBridge.cpp; only media/web/ calls them.
#pragma once

#include <cstdint>

// The calls that wait for the page are imports of their own kind in the browser's build.
#ifdef __EMSCRIPTEN__
#include <emscripten/em_macros.h>
#define ZOG_PAGE_WAITS(name) EM_IMPORT(__asyncjs__##name)
#else
#define ZOG_PAGE_WAITS(name)
#endif

extern "C" {
// rgba: width*height pixels, four bytes each, as the canvas takes them.
void zogjs_present(const uint8_t* rgba, int width, int height);
void zogjs_set_caption(const char* caption);
void zogjs_set_cursor(int visible);
void zogjs_set_full_screen(int on);
void zogjs_set_menu_visible(int visible);
void zogjs_menu_changed();
int zogjs_menu_open();
// Fills out[0..3] with the touch buttons as a plain joystick (present, x, y -1000..1000,
// button bits) and out[4..11] with the first gamepad in its standard layout: present, its
// buttons as PadInput bits, left x, left y, right x, right y (-1000..1000) and the left
// and right triggers (0..1000).
constexpr int kGamepadInts = 12;
void zogjs_gamepad(int* out);
int zogjs_page_active();

// Modal boxes: the page shows an HTML dialog and the call returns once it is answered;
// the browser keeps running meanwhile (the wait unwinds to its event loop).
void zogjs_message_box(const char* text, const char* caption) ZOG_PAGE_WAITS(zogjs_message_box);
int zogjs_confirm(const char* text, const char* caption) ZOG_PAGE_WAITS(zogjs_confirm);
// A malloc'd UTF-8 string the caller frees, or null when cancelled.
char* zogjs_input_box(const char* title, const char* prompt, const char* initial) ZOG_PAGE_WAITS(zogjs_input_box);
// Waits ms milliseconds without holding the browser's thread.
void zogjs_sleep(int ms) ZOG_PAGE_WAITS(zogjs_sleep);

// Rasterizes one line of text in the canvas font at pixelSize; returns a malloc'd
// width*height coverage grid (non-zero = ink) the caller frees, size in out[0], out[1];
// null when nothing was drawn.
uint8_t* zogjs_text(const char* utf8, int pixelSize, int bold, int* out);

// Sounds: decoded PCM handed over once; voices are the device's channels.
void zogjs_sound_create(int id, const uint8_t* samples, int bytes, int bits, int channels, int rate);
void zogjs_sound_free(int id);
void zogjs_sound_play(int channel, int id, int looped);
void zogjs_sound_stop(int channel);

// Music: the MIDI file's bytes, then play (from a position, looping or not) and pause.
void zogjs_music_open(const uint8_t* bytes, int size);
void zogjs_music_play(int fromMs, int repeat);
void zogjs_music_pause();

void zogjs_splash_show(int width, int height);
void zogjs_splash_paint(int position, int max, const char* text, uint32_t back, uint32_t bar);
void zogjs_splash_close();

void zogjs_open_url(const char* url);
}
