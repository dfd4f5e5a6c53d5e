// The records that the host reads in place: import and linkage tables, gauge
// header, elements of the seven kinds, module variables, nonlinearity tables,
// failure and selection records and mouse-area lists.
//
// Field order and widths follow the 32-bit host's layout; on that target every
// fixed size and offset is checked below. On the native 64-bit bench the same
// records hold 64-bit pointers, so only their order matches.
//
// Host working words: where the host keeps working data inside a record we
// reserve kHostWords 32-bit words (the needle's six words before its table are
// fixed). Our host bench keeps its working state in its own tables and leaves
// these words zero, except the text buffer pointer of a string.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/call_conv.h"

namespace gauge {

inline constexpr int kHostWords = 4;
inline constexpr int kMaxGauges = 23;  // the largest module, EngineSwitches

struct GaugeHeader;
struct ElementHeader;
struct NeedleElement;
struct StringElement;
struct SliderElement;
struct IconElement;
struct MovingImageElement;
struct SpriteElement;
struct PanelServices;

// The 32-bit host packs its records to four bytes, so a 64-bit value may
// follow a 32-bit field directly; natively the records keep natural alignment.
#if defined(_WIN32) && !defined(_WIN64)
#pragma pack(push, 4)
#endif

// Binds an element or a module to one simulator variable. `value` holds an f64,
// or an integer in its low four bytes for integer variables: read it through
// var_f64() / var_int() / var_code().
struct ModuleVar {
  std::uint32_t token{};
  std::uint32_t host_pointer{};
  std::uint32_t host_type{};
  double value{};
  double previous_value{};
};

struct NonlinearityEntry {
  std::int32_t x{};
  std::int32_t y{};
  double value{};
  double angle{};  // host working field
};

struct FailureRecord {
  std::uint32_t key{};
  std::uint32_t action{};
  std::uint32_t reserved{};
};

struct SelectionRecord {
  std::uint32_t selection_id{};
  std::uint32_t first_char{};
  std::uint32_t last_char{};
};

struct MousePoint {
  std::int32_t x{};
  std::int32_t y{};
};

using MouseHandler = std::int32_t(GAUGE_CALL*)(MousePoint* point, std::uint32_t flags);
using GaugeCallback = void(GAUGE_CALL*)(GaugeHeader* gauge, std::int32_t service_code,
                                        std::uint32_t extra);
using NeedleCallback = double(GAUGE_CALL*)(NeedleElement* element);
using StringCallback = double(GAUGE_CALL*)(StringElement* element);
using SliderCallback = double(GAUGE_CALL*)(SliderElement* element);
using IconCallback = double(GAUGE_CALL*)(IconElement* element);
using MovingImageCallback = double(GAUGE_CALL*)(MovingImageElement* element);
using SpriteCallback = double(GAUGE_CALL*)(SpriteElement* element);

enum ElementKind : std::uint32_t {
  kStaticImage = 0,
  kNeedle = 1,
  kString = 2,
  kSlider = 3,
  kIcon = 4,
  kMovingImage = 5,
  kSprite = 6,
};

// The fifteen words that begin every element. Kind records hold it as their
// first member, so a pointer to it is a pointer to the whole element.
struct ElementHeader {
  std::uint32_t kind{};
  std::int32_t resource_id{};
  std::int32_t position_x{};
  std::int32_t position_y{};
  std::uint32_t host0[2]{};
  std::int32_t offset_x{};  // needle pivot inside its bitmap, sprite texture centre
  std::int32_t offset_y{};
  const GaugeHeader* gauge{};
  std::uint32_t host1{};
  ElementHeader* const* children{};  // null-terminated, or null
  const FailureRecord* failures{};   // ended by key 0, or null
  std::uint32_t image_flags{};
  std::uint32_t flags2{};
  std::uint32_t reserved{};
};

struct StaticImageElement {
  ElementHeader common{};
  std::uint32_t host[kHostWords]{};
};

struct NeedleElement {
  ElementHeader common{};
  ModuleVar source{};
  std::uint32_t host_a[6]{};
  NonlinearityEntry* table{};
  std::uint32_t table_entries{};
  std::int32_t max_turn_deg{};
  std::uint32_t host_b[kHostWords]{};
  NeedleCallback callback{};
  std::uint32_t host_c[kHostWords]{};
};

struct StringElement {
  ElementHeader common{};
  ModuleVar source[3]{};
  char* text{};  // host-provided buffer, max_chars + 1 bytes
  std::uint32_t host_a[kHostWords - 1]{};
  std::int32_t box_width{};
  std::int32_t box_height{};
  std::uint32_t reserved_a[2]{};
  std::uint32_t text_color{};  // 0x00BBGGRR
  std::uint32_t background_color{};
  std::uint32_t highlight_color{};
  std::uint32_t reserved_b[7]{};
  char font_face[32]{};
  std::uint32_t font_weight{};
  std::uint32_t charset{};
  std::uint32_t placement{};
  std::uint32_t max_chars{};
  std::uint32_t reserved_c{};
  const SelectionRecord* selections{};  // ended by id 0, or null
  std::uint32_t reserved_d[2]{};
  StringCallback callback{};
  std::uint32_t host_b[kHostWords]{};
};

struct SliderElement {
  ElementHeader common{};
  ModuleVar x_source{};
  std::uint32_t reserved_x{};
  double x_scale{};
  std::uint32_t reserved_x2{};
  ModuleVar y_source{};
  std::uint32_t reserved_y{};
  double y_scale{};
  std::uint32_t host_a[kHostWords]{};
  SliderCallback x_callback{};
  SliderCallback y_callback{};
  std::uint32_t host_b[kHostWords]{};
};

struct IconElement {
  ElementHeader common{};
  ModuleVar source{};
  std::uint32_t reserved_a{};
  std::uint32_t switch_mode{};
  std::uint32_t reserved_b[4]{};
  std::uint32_t frame_count{};
  std::uint32_t reserved_c[4]{};
  IconCallback callback{};
  std::uint32_t host[kHostWords]{};
};

struct MovingImageElement {
  ElementHeader common{};
  ModuleVar x_source{};
  std::uint32_t reserved_x{};
  double x_min{};
  double x_max{};
  std::uint32_t reserved_x2{};
  ModuleVar y_source{};
  std::uint32_t reserved_y{};
  double y_min{};
  double y_max{};
  std::uint32_t host_a[kHostWords]{};
  MovingImageCallback x_callback{};
  MovingImageCallback y_callback{};
  std::uint32_t host_b[kHostWords]{};
};

struct SpriteElement {
  ElementHeader common{};
  ModuleVar x_source{};
  std::uint32_t reserved_x{};
  double x_factor{};
  ModuleVar y_source{};
  std::uint32_t reserved_y{};
  double y_factor{};
  ModuleVar rotation_source{};
  std::uint32_t reserved_r{};
  double rotation_factor{};
  float texture_scale_x{};
  float texture_scale_y{};
  std::uint32_t host_a[kHostWords]{};
  SpriteCallback x_callback{};
  SpriteCallback y_callback{};
  SpriteCallback rotation_callback{};
  std::uint32_t host_b[kHostWords]{};
};

enum MouseRecordType : std::uint32_t {
  kMouseEnd = 0,
  kMouseParent = 1,
  kMouseChild = 2,
  kMouseEndParent = 3,
};

struct MouseRect {
  std::uint32_t type{};
  std::int32_t x{};
  std::int32_t y{};
  std::int32_t width{};
  std::int32_t height{};
  std::int32_t cursor{};
  std::uint32_t help_id{};
  std::uint32_t flags{};
  std::uint32_t event_id{};
  MouseHandler handler{};
  std::uint32_t reserved{};
};

using ElementListRoutine = std::int32_t(GAUGE_CALL*)();
using ElementListRoutineArg = std::int32_t(GAUGE_CALL*)(std::uint32_t host_value);

struct GaugeHeader {
  std::uint32_t version{};
  const char* name{};
  ElementHeader* const* elements{};  // exactly one root, then null
  ElementListRoutine query{};
  ElementListRoutineArg install{};
  ElementListRoutine initialize{};
  ElementListRoutine update{};
  ElementListRoutineArg generate{};
  ElementListRoutine draw{};
  ElementListRoutine kill{};
  std::uint32_t reserved_a{};
  std::uint32_t default_width_mm{};
  std::uint32_t size2{};
  std::uint32_t reserved_b[7]{};
  const MouseRect* mouse_areas{};
  GaugeCallback callback{};
  std::uint32_t reserved_c[27]{};
};

struct ImportTable {
  std::uint32_t services_id{};
  PanelServices* services{};  // written by the host
  std::uint32_t end0{};
  std::uint32_t end1{};
};

using ModuleHook = void(GAUGE_CALL*)();

// The gauge list is inline and null-terminated; its capacity is that of the
// largest module, the host reads only up to the null.
struct LinkageTable {
  std::uint32_t id{};
  ModuleHook init{};
  ModuleHook deinit{};
  std::uint32_t reserved0{};
  std::uint32_t reserved1{};
  std::uint32_t version{};
  const GaugeHeader* gauges[kMaxGauges + 1]{};
};

#if defined(_WIN32) && !defined(_WIN64)
#pragma pack(pop)
#endif

inline constexpr std::uint32_t kImportTableId = 0x0F;
inline constexpr std::uint32_t kLinkageId = 0x13;
inline constexpr std::uint32_t kLinkageVersion = 0x800;
inline constexpr std::uint32_t kGaugeHeaderVersion = 0x320;

// Element image flags as declared by the gauges.
inline constexpr std::uint32_t kImageFlag1 = 0x1;
inline constexpr std::uint32_t kImageFlag2 = 0x2;
inline constexpr std::uint32_t kImageFlag3 = 0x3;
inline constexpr std::uint32_t kImageFlagLit = 0x7;
inline constexpr std::uint32_t kImageFlag81 = 0x81;
inline constexpr std::uint32_t kImageFlag83 = 0x83;

// Mouse cursors and event flags.
inline constexpr std::int32_t kCursorNone = -1;
inline constexpr std::int32_t kCursorUpArrow = 1;
inline constexpr std::int32_t kCursorDownArrow = 2;
inline constexpr std::int32_t kCursorHand = 5;
inline constexpr std::uint32_t kMouseLeftPress = 0x20000000;
inline constexpr std::uint32_t kMouseRepeatBit = 0x00200000;  // a held area acts again
inline constexpr std::uint32_t kMouseDragBit = 0x00800000;    // the handler follows the pointer
inline constexpr std::uint32_t kMouseLeftRepeat = kMouseLeftPress | kMouseRepeatBit;
inline constexpr std::uint32_t kMouseLeftDrag = kMouseLeftPress | kMouseDragBit;

// String text placement: centred horizontally (0x1) and vertically (0x4), one line (0x20).
inline constexpr std::uint32_t kTextCentredSingleLine = 37;

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(ModuleVar) == 28);
static_assert(offsetof(ModuleVar, value) == 12);
static_assert(offsetof(ModuleVar, previous_value) == 20);
static_assert(sizeof(NonlinearityEntry) == 24);
static_assert(offsetof(NonlinearityEntry, value) == 8);
static_assert(sizeof(FailureRecord) == 12);
static_assert(sizeof(SelectionRecord) == 12);
static_assert(sizeof(MouseRect) == 44);
static_assert(offsetof(MouseRect, handler) == 36);
static_assert(sizeof(ElementHeader) == 60);
static_assert(offsetof(ElementHeader, offset_x) == 24);
static_assert(offsetof(ElementHeader, gauge) == 32);
static_assert(offsetof(ElementHeader, children) == 40);
static_assert(offsetof(ElementHeader, failures) == 44);
static_assert(offsetof(ElementHeader, image_flags) == 48);
static_assert(sizeof(GaugeHeader) == 196);
static_assert(offsetof(GaugeHeader, name) == 4);
static_assert(offsetof(GaugeHeader, elements) == 8);
static_assert(offsetof(GaugeHeader, query) == 12);
static_assert(offsetof(GaugeHeader, kill) == 36);
static_assert(offsetof(GaugeHeader, default_width_mm) == 44);
static_assert(offsetof(GaugeHeader, size2) == 48);
static_assert(offsetof(GaugeHeader, mouse_areas) == 80);
static_assert(offsetof(GaugeHeader, callback) == 84);
static_assert(sizeof(ImportTable) == 16);
static_assert(offsetof(ImportTable, services) == 4);
static_assert(offsetof(LinkageTable, init) == 4);
static_assert(offsetof(LinkageTable, deinit) == 8);
static_assert(offsetof(LinkageTable, version) == 20);
static_assert(offsetof(LinkageTable, gauges) == 24);
static_assert(offsetof(NeedleElement, source) == 60);
static_assert(offsetof(NeedleElement, table) == 112);
static_assert(offsetof(StringElement, source) == 60);
static_assert(offsetof(StringElement, font_face) - offsetof(StringElement, text_color) == 40);
#endif

}  // namespace gauge
