// The browser backend through emscripten's html5.h: the canvas, the page's
// keydown events, full screen, and sleeping in the event loop while the
// program waits for a key (the waits are made asynchronous by ASYNCIFY).
// The page's own input (its row of keys, taps, swipes, the on-screen
// keyboard's text) comes through the functions it is given on Module.
#include "screen/web_platform.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "screen/browser_keys.hpp"
#include "screen/screen.hpp"
#include "tables/messages.hpp"

namespace vorsa {

namespace {

// The JavaScript of the page side keeps its own layout.
// clang-format off
// Draws rows of the converted frame, RGBA bytes of the whole 800x600
// picture, on the page's canvas.
EM_JS(void, put_canvas_rows, (const void* rgba, int width_px, int height_px, int first_row, int row_count), {
  const canvas = Module['canvas'];
  if (!Module['vorsaContext']) {
    Module['vorsaContext'] = canvas.getContext('2d', {alpha : false});
  }
  const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width_px * height_px * 4);
  Module['vorsaContext'].putImageData(new ImageData(pixels, width_px, height_px), 0, 0, 0, first_row, width_px,
                                      row_count);
});

EM_JS(void, tell_page_frame_shown, (), {
  if (Module['vorsaFrame']) {
    Module['vorsaFrame']();
  }
});

EM_JS(void, tell_page, (int waiting, double keys_typed, double keys_taken, int typing), {
  if (Module['vorsaState']) {
    Module['vorsaState'](waiting != 0, keys_typed, keys_taken, typing != 0);
  }
});

// The page's input reaches the program through these, until it ends.
EM_JS(void, connect_page, (void* platform, char* text, int capacity), {
  Module['vorsaPress'] = function(keyValue) {
    stringToUTF8(keyValue, text, capacity);
    _vorsa_press(platform);
  };
  Module['vorsaTap'] = function(x, y) { _vorsa_tap(platform, x, y); };
  Module['vorsaText'] = function(typed, composing) {
    stringToUTF8(typed, text, capacity);
    _vorsa_text(platform, composing ? 1 : 0);
  };
});

EM_JS(void, disconnect_page, (), {
  Module['vorsaPress'] = null;
  Module['vorsaTap'] = null;
  Module['vorsaText'] = null;
});

EM_JS(void, tell_page_ended, (int status), {
  if (Module['vorsaEnded']) {
    Module['vorsaEnded'](status);
  }
});

// Resolves the sleep of wait_for_keydown, if the program sleeps.
EM_JS(void, wake_program, (), {
  const wake = Module['vorsaWake'];
  Module['vorsaWake'] = null;
  if (wake) {
    wake();
  }
});

// The program's call stack is put aside and the page's event loop runs
// until wake_program is called from a keydown.
EM_ASYNC_JS(void, wait_for_keydown, (), {
  await new Promise(function(resolve) { Module['vorsaWake'] = resolve; });
});

// The audio context for the beep. Browsers allow one only after a key
// press, and making one takes long enough to be felt: it is made, and
// suspended so that it costs nothing while silent, once the program has
// answered its first key.
EM_JS(void, prepare_audio, (), {
  if (Module['vorsaAudio'] !== undefined) {
    return;
  }
  Module['vorsaAudio'] = null;
  setTimeout(function() {
    const Context = window['AudioContext'] || window['webkitAudioContext'];
    try {
      Module['vorsaAudio'] = Context ? new Context() : null;
      if (Module['vorsaAudio']) {
        Module['vorsaAudio'].suspend();
      }
    } catch (error) {
      // No sound device: the program goes on without the beep, as on the desktop.
    }
  }, 0);
});

// A short 880 Hz tone with a soft end, as the window's beep.
EM_JS(void, play_beep, (), {
  const audio = Module['vorsaAudio'];
  if (!audio) {
    return;
  }
  audio.resume();
  const tone = audio.createOscillator();
  const volume = audio.createGain();
  const start = audio.currentTime;
  tone.frequency.value = 880;
  volume.gain.setValueAtTime(6000 / 32768, start);
  volume.gain.linearRampToValueAtTime(0, start + 0.125);
  tone.connect(volume).connect(audio.destination);
  tone.onended = function() { audio.suspend(); };
  tone.start(start);
  tone.stop(start + 0.125);
});

// The settings text and the practice's progress, each under its own key of
// the page's localStorage: all the page keeps in the browser. Storage may
// be turned off, which makes it throw: then nothing is kept.
// The number of ?semilla=N in the page's address; -1 for none or not a number.
EM_JS(double, asked_seed_value, (), {
  const text = new URLSearchParams(location.search).get('semilla');
  return text !== null && /^[0-9]{1,15}$/.test(text) ? Number(text) : -1;
});

EM_JS(int, stored_item_size, (const char* key), {
  try {
    const text = localStorage.getItem(UTF8ToString(key));
    return text === null ? -1 : lengthBytesUTF8(text);
  } catch (error) {
    return -1;
  }
});

EM_JS(void, copy_stored_item, (const char* key, char* buffer, int size), {
  try {
    stringToUTF8(localStorage.getItem(UTF8ToString(key)) || "", buffer, size + 1);
  } catch (error) {
    HEAPU8[buffer] = 0;
  }
});

EM_JS(int, store_item, (const char* key, const char* text), {
  try {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (error) {
    return 0;
  }
});

// clang-format on

EM_BOOL on_keydown(int /*event_type*/, const EmscriptenKeyboardEvent* event, void* user_data) {
  auto* platform = static_cast<WebPlatform*>(user_data);
  return platform->key_down(BrowserKeyDown{event->key, event->ctrlKey != 0, event->altKey != 0, event->metaKey != 0,
                                           event->repeat != 0})
             ? EM_TRUE
             : EM_FALSE;
}

}  // namespace

WebPlatform::WebPlatform(std::string full_screen_selector)
    : full_screen_selector_(std::move(full_screen_selector)),
      rgba_(new std::uint32_t[static_cast<std::size_t>(ScreenWidth * ScreenHeight)]) {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, on_keydown);
  connect_page(this, page_text_.data(), static_cast<int>(page_text_.size()));
}

WebPlatform::~WebPlatform() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  disconnect_page();
}

void WebPlatform::present_rows(const Screen& screen, int first_row, int row_count) {
  std::array<std::uint32_t, 256> rgba{};
  for (std::size_t i = 0; i < rgba.size(); ++i) {
    const Rgb colour = screen.palette()[i];
    // Bytes red, green, blue, alpha in memory: the canvas's order.
    rgba[i] = 0xFF000000U | (std::uint32_t{colour.blue} << 16) | (std::uint32_t{colour.green} << 8) | colour.red;
  }
  // Through plain pointers: the page's program is built for size, which
  // leaves the containers' element access uninlined in this loop over
  // every pixel of the rows.
  const std::uint32_t* colours = rgba.data();
  const std::uint8_t* pixels = screen.pixels().data();
  std::uint32_t* picture = rgba_.get();
  const auto first = static_cast<std::size_t>(first_row * ScreenWidth);
  const auto last = static_cast<std::size_t>((first_row + row_count) * ScreenWidth);
  // Eight pixels at a time where they hold one palette index, as most of a
  // screen's background does. The first frame runs this loop as the browser
  // first compiles it, unoptimised, where every operation counts.
  static_assert(ScreenWidth % 8 == 0, "rows are whole runs of eight pixels");
  constexpr std::uint64_t EveryByte = 0x0101010101010101ULL;
  constexpr std::uint64_t BothHalves = 0x0000000100000001ULL;
  for (std::size_t i = first; i < last; i += 8) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, pixels + i, sizeof eight);
    const std::uint64_t index = eight & 0xFFU;
    if (eight == index * EveryByte) {
      const std::uint64_t two = std::uint64_t{colours[index]} * BothHalves;
      std::memcpy(picture + i, &two, sizeof two);
      std::memcpy(picture + i + 2, &two, sizeof two);
      std::memcpy(picture + i + 4, &two, sizeof two);
      std::memcpy(picture + i + 6, &two, sizeof two);
      continue;
    }
    for (std::size_t pixel = i; pixel < i + 8; ++pixel) {
      picture[pixel] = colours[pixels[pixel]];
    }
  }
  put_canvas_rows(rgba_.get(), ScreenWidth, ScreenHeight, first_row, row_count);
}

void WebPlatform::tell_page_state(bool waiting) const {
  const bool typing = shown_ != nullptr && shown_->line_entry_active();
  tell_page(waiting ? 1 : 0, static_cast<double>(keys_typed_), static_cast<double>(keys_taken_), typing ? 1 : 0);
}

void WebPlatform::present(const Screen& screen) {
  if (presented_ && presented_version_ == screen.frame_version()) {
    return;
  }
  // Every row after a change of palette; else the runs of rows drawn on
  // since the last frame shown.
  const bool whole = !presented_ || screen.palette_version() > presented_version_;
  const auto drawn_on = [&](int y_px) { return whole || screen.row_version(y_px) > presented_version_; };
  for (int y_px = 0; y_px < ScreenHeight;) {
    if (!drawn_on(y_px)) {
      ++y_px;
      continue;
    }
    const int first_row = y_px;
    while (y_px < ScreenHeight && drawn_on(y_px)) {
      ++y_px;
    }
    present_rows(screen, first_row, y_px - first_row);
  }
  presented_ = true;
  presented_version_ = screen.frame_version();
  tell_page_frame_shown();
}

std::string WebPlatform::wait_key(const Screen& screen) {
  shown_ = &screen;
  present(screen);
  while (keys_.empty()) {
    tell_page_state(true);
    wait_for_keydown();
  }
  ++keys_taken_;
  tell_page_state(false);
  return *keys_.pop();
}

std::string WebPlatform::poll_key(const Screen& /*screen*/) {
  std::optional<std::string> key_text = keys_.pop();
  if (!key_text) {
    return {};
  }
  ++keys_taken_;
  return *key_text;
}

void WebPlatform::beep() { play_beep(); }

bool WebPlatform::key_down(const BrowserKeyDown& down) {
  const BrowserKey key = translate_browser_key(down);
  switch (key.action) {
    case BrowserKeyAction::pass_to_browser: return false;
    case BrowserKeyAction::swallow: return true;
    case BrowserKeyAction::toggle_full_screen: {
      EmscriptenFullscreenChangeEvent status{};
      if (emscripten_get_fullscreen_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.isFullscreen) {
        emscripten_exit_fullscreen();
      } else {
        emscripten_request_fullscreen(full_screen_selector_.c_str(), EM_TRUE);
      }
      return true;
    }
    case BrowserKeyAction::program_key:
      give_key(key.key_text);
      prepare_audio();
      return true;
  }
  return false;
}

bool WebPlatform::give_key(std::string key_text) {
  // A key arriving while 16 wait is dropped, as on the desktop.
  if (!keys_.push(std::move(key_text))) {
    return false;
  }
  ++keys_typed_;
  tell_page_state(false);
  wake_program();
  return true;
}

void WebPlatform::press(std::string_view key_value) { key_down(BrowserKeyDown{key_value}); }

void WebPlatform::tap(int x_px, int y_px) {
  if (shown_ == nullptr) {
    return;
  }
  for (std::string& key_text : tap_keys(*shown_, x_px, y_px)) {
    give_key(std::move(key_text));
  }
  prepare_audio();
}

void WebPlatform::text_input(std::string_view text, bool composing) {
  for (std::string& key_text : retyped_text_keys(composition_, text)) {
    give_key(std::move(key_text));
  }
  composition_ = composing ? std::string(text) : std::string();
  prepare_audio();
}

namespace {

constexpr const char* SettingsKey = "vorsa-ajustes";
constexpr const char* ProgressKey = "vorsa-progreso";

std::string stored_item(const char* key) {
  const int size = stored_item_size(key);
  if (size <= 0) {
    return {};
  }
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  copy_stored_item(key, text.data(), size);
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}

}  // namespace

std::string WebPlatform::stored_settings() const { return stored_item(SettingsKey); }

std::optional<std::string> WebPlatform::store_settings(const std::string& settings_text) {
  if (store_item(SettingsKey, settings_text.c_str()) == 0) {
    return std::string(message::BrowserKeepsNothing);
  }
  return std::nullopt;
}

std::optional<std::uint64_t> WebPlatform::asked_seed() const {
  const double seed = asked_seed_value();
  return seed < 0 ? std::nullopt : std::optional<std::uint64_t>(static_cast<std::uint64_t>(seed));
}

std::string WebPlatform::stored_progress() const { return stored_item(ProgressKey); }

std::optional<std::string> WebPlatform::store_progress(const std::string& progress_text) {
  if (store_item(ProgressKey, progress_text.c_str()) == 0) {
    return std::string(message::BrowserKeepsNoProgress);
  }
  return std::nullopt;
}

void WebPlatform::program_ended(int status) {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
  disconnect_page();
  shown_ = nullptr;
  tell_page_ended(status);
}

}  // namespace vorsa

// Called by the functions connect_page gives the page; the text is in the
// platform's page_text.
extern "C" {

EMSCRIPTEN_KEEPALIVE void vorsa_press(vorsa::WebPlatform* platform) {
  platform->press(std::string_view(platform->page_text().data()));
}

EMSCRIPTEN_KEEPALIVE void vorsa_tap(vorsa::WebPlatform* platform, int x_px, int y_px) { platform->tap(x_px, y_px); }

EMSCRIPTEN_KEEPALIVE void vorsa_text(vorsa::WebPlatform* platform, int composing) {
  platform->text_input(std::string_view(platform->page_text().data()), composing != 0);
}

}  // extern "C"
