// Module RenderFixture: small gauges that hold one element kind each, for the
// drawing tests. Variables use tokens 901 to 910, which no real gauge reads.
#include <cstdio>

#include "frame/module.h"
#include "frame/module_var.h"
#include "frame/safe_math.h"

namespace {

using namespace gauge;

// The headers are declared first because each element points at its gauge through .gauge, while
// each header is built at the end from the element lists.
extern GaugeHeader dial, icons, drum, text, sprite, slider, black, clickable, failing;

// Mouse list for gauges without click areas: the whole gauge, closed at once.
constexpr MouseRect kNoAreas[] = {mouse_whole_gauge(), mouse_end_parent(), mouse_end()};

// Dial: a 200 x 200 face with three needles on the pivot (100, 100): one on a
// four-point table (0 up, 50 right, 100 down, 150 left), one on a two-point
// full-circle table (0 and 999 one pixel apart at the top), and one without a
// table turning at most 6 degrees an update.
NonlinearityEntry dial_table[] = {{.x = 100, .y = 20, .value = 0},
                                  {.x = 180, .y = 100, .value = 50},
                                  {.x = 100, .y = 180, .value = 100},
                                  {.x = 20, .y = 100, .value = 150}};
// 0 and 999 lie one pixel apart at the top, so the needle's range sweeps nearly a full circle
// between them.
NonlinearityEntry full_circle_table[] = {{.x = 101, .y = 20, .value = 0},
                                         {.x = 100, .y = 20, .value = 999}};

// Needle on token 903 with no table. max_turn_deg caps its turn at 6 degrees per update, so a
// large change in the value takes several updates to reach.
NeedleElement limited_needle{.common = {.kind = kNeedle,
                                        .resource_id = 103,
                                        .position_x = 100,
                                        .position_y = 100,
                                        .offset_x = 2,
                                        .offset_y = 2,
                                        .gauge = &dial,
                                        .image_flags = kImageFlag3},
                             .source = bind_var(903),
                             .max_turn_deg = 6};
// Needle on token 902, read through the two-point full-circle table.
NeedleElement full_circle_needle{.common = {.kind = kNeedle,
                                            .resource_id = 102,
                                            .position_x = 100,
                                            .position_y = 100,
                                            .offset_x = 2,
                                            .offset_y = 2,
                                            .gauge = &dial,
                                            .image_flags = kImageFlag3},
                                 .source = bind_var(902),
                                 .table = full_circle_table,
                                 .table_entries = 2};
// Needle on token 901, read through the four-point table and pivoting at (100, 100).
NeedleElement table_needle{.common = {.kind = kNeedle,
                                      .resource_id = 101,
                                      .position_x = 100,
                                      .position_y = 100,
                                      .offset_x = 2,
                                      .offset_y = 2,
                                      .gauge = &dial,
                                      .image_flags = kImageFlag3},
                           .source = bind_var(901),
                           .table = dial_table,
                           .table_entries = 4};
// Child lists and element lists end with nullptr.
ElementHeader* dial_children[] = {&table_needle.common, &full_circle_needle.common,
                                  &limited_needle.common, nullptr};
// The face, resource 100, carries the three needles as its children.
StaticImageElement dial_face{.common = {.kind = kStaticImage,
                                        .resource_id = 100,
                                        .gauge = &dial,
                                        .children = dial_children,
                                        .image_flags = kImageFlag1}};
// The gauge's top-level list holds only the face; every other element hangs below it.
ElementHeader* dial_list[] = {&dial_face.common, nullptr};

// Icons: three 20 x 20 frames at (10, 10), frame index straight from token 904.
IconElement icon{.common = {.kind = kIcon,
                            .resource_id = 111,
                            .position_x = 10,
                            .position_y = 10,
                            .gauge = &icons,
                            .image_flags = kImageFlag3},
                 .source = bind_var(904),
                 .frame_count = 3};
ElementHeader* icons_children[] = {&icon.common, nullptr};
// Face 110 shows wherever the index is not a valid frame, which is the kFace colour the elements
// test expects.
StaticImageElement icons_face{.common = {.kind = kStaticImage,
                                         .resource_id = 110,
                                         .gauge = &icons,
                                         .children = icons_children,
                                         .image_flags = kImageFlag1}};
ElementHeader* icons_list[] = {&icons_face.common, nullptr};

// Drum: a strip of ten 20-pixel cells seen through a 20 x 20 window at
// (40, 10), token 905 from 0 to 9.
MovingImageElement drum_strip{.common = {.kind = kMovingImage,
                                         .resource_id = 121,
                                         .position_x = 40,
                                         .position_y = 10,
                                         .gauge = &drum,
                                         .image_flags = kImageFlag3},
                              .y_source = bind_var(905),
                              .y_min = 0,
                              .y_max = 9};
// y_min and y_max bound token 905 to 0 through 9. The elements test shows values outside that
// range, NaN included, held at cell 0 or cell 9.
ElementHeader* drum_children[] = {&drum_strip.common, nullptr};
// Face 120 shows above and below the drum's window.
StaticImageElement drum_face{.common = {.kind = kStaticImage,
                                        .resource_id = 120,
                                        .gauge = &drum,
                                        .children = drum_children,
                                        .image_flags = kImageFlag1}};
ElementHeader* drum_list[] = {&drum_face.common, nullptr};

// Text: a seven-segment display of token 906 as four digits (at most four
// characters), with characters 0-1 highlighted under selection 5, and a
// monospaced readout on a grey box.
constexpr SelectionRecord kDisplaySelection[] = {{5, 0, 1}, {0, 0, 0}};
// Writes token 906, truncated and saturated to a 32-bit int, as at least four zero-padded digits:
// 7 gives "0007" and 1234 gives "1234". A buffer size of max_chars + 1 keeps at most four
// characters plus the terminator, so 12345 is written as "1234". The return value is snprintf's
// untruncated length, which is 5 in that case.
double GAUGE_CALL display_text(StringElement* e) {
  const std::int32_t v = trunc_saturate_i32(var_f64(e->source[0]));
  return std::snprintf(e->text, e->max_chars + 1, "%04d", v);
}
// Same source, with an explicit sign: 1234 gives "TRIM +1234", exactly the ten characters
// max_chars allows.
double GAUGE_CALL readout_text(StringElement* e) {
  return std::snprintf(e->text, e->max_chars + 1, "TRIM %+d",
                       trunc_saturate_i32(var_f64(e->source[0])));
}
// A lit seven-segment display with no bitmap (resource -1). Its background colour 0 leaves the
// face showing; the elements test checks that its text renders white and its highlight red. The
// record {5, 0, 1} highlights characters 0 to 1 under selection 5, and {0, 0, 0} ends the list.
StringElement display{.common = {.kind = kString,
                                 .resource_id = -1,
                                 .position_x = 10,
                                 .position_y = 10,
                                 .gauge = &text,
                                 .image_flags = kImageFlagLit},
                      .source = {bind_var(906)},
                      .box_width = 120,
                      .box_height = 30,
                      .text_color = 0x00FFFFFF,
                      .background_color = 0,
                      .highlight_color = 0x000000FF,
                      .font_face = "Quartz",
                      .font_weight = 400,
                      .charset = 1,
                      .placement = kTextCentredSingleLine,
                      .max_chars = 4,
                      .selections = kDisplaySelection,
                      .callback = display_text};
// Readout box, 120 x 24 at (10, 50). Its background 0x00646464 fills the box as grey 100, and its
// text is drawn in 0x0000FF00.
StringElement readout{.common = {.kind = kString,
                                 .resource_id = -1,
                                 .position_x = 10,
                                 .position_y = 50,
                                 .gauge = &text,
                                 .image_flags = kImageFlagLit},
                      .source = {bind_var(906)},
                      .box_width = 120,
                      .box_height = 24,
                      .text_color = 0x0000FF00,
                      .background_color = 0x00646464,
                      .highlight_color = 0x005C5C5C,
                      .font_face = "courier",
                      .font_weight = 400,
                      .charset = 1,
                      .placement = kTextCentredSingleLine,
                      .max_chars = 10,
                      .callback = readout_text};
// The display comes before the readout; the elements test reads the display as element 1 of the
// gauge instance.
ElementHeader* text_children[] = {&display.common, &readout.common, nullptr};
// Face 130 shows through the display's black background.
StaticImageElement text_face{.common = {.kind = kStaticImage,
                                        .resource_id = 130,
                                        .gauge = &text,
                                        .children = text_children,
                                        .image_flags = kImageFlag1}};
ElementHeader* text_list[] = {&text_face.common, nullptr};

// Sprite: a 100 x 100 texture (an arrow pointing up) turned about the gauge
// point (100, 100) inside a round window at (50, 50), token 907.
SpriteElement card{.common = {.kind = kSprite,
                              .resource_id = 141,
                              .position_x = 50,
                              .position_y = 50,
                              .offset_x = 100,
                              .offset_y = 100,
                              .gauge = &sprite,
                              .image_flags = kImageFlag83},
                   .rotation_source = bind_var(907),
                   .rotation_factor = 1.0,
                   .texture_scale_x = 1.0f,
                   .texture_scale_y = 1.0f};
// The card sits in a window at (50, 50) with offset (100, 100) and turns by token 907 times a
// rotation factor of 1.0. The elements test shows a positive value turning it counter-clockwise. A
// texture scale of 1 keeps the 100 x 100 texture at its own size.
ElementHeader* sprite_children[] = {&card.common, nullptr};
StaticImageElement sprite_face{.common = {.kind = kStaticImage,
                                          .resource_id = 140,
                                          .gauge = &sprite,
                                          .children = sprite_children,
                                          .image_flags = kImageFlag1}};
ElementHeader* sprite_list[] = {&sprite_face.common, nullptr};

// Slider: a 10 x 10 knob at (10, 10) moved 2 pixels right per unit of token
// 908 and 1 pixel up per unit of token 909.
SliderElement knob{.common = {.kind = kSlider,
                              .resource_id = 151,
                              .position_x = 10,
                              .position_y = 10,
                              .gauge = &slider,
                              .image_flags = kImageFlag3},
                   .x_source = bind_var(908),
                   .x_scale = 2.0,
                   .y_source = bind_var(909),
                   .y_scale = -1.0};
// The knob moves by value times scale on each axis. With an x scale of 2, token 908 at 5 moves it
// 10 pixels right. The y scale is -1, so token 909 at 3 lifts it 3 pixels.
ElementHeader* slider_children[] = {&knob.common, nullptr};
StaticImageElement slider_face{.common = {.kind = kStaticImage,
                                          .resource_id = 150,
                                          .gauge = &slider,
                                          .children = slider_children,
                                          .image_flags = kImageFlag1}};
ElementHeader* slider_list[] = {&slider_face.common, nullptr};

// Black: black throughout, with a black child.
StaticImageElement black_child{.common = {.kind = kStaticImage,
                                          .resource_id = 161,
                                          .position_x = 5,
                                          .position_y = 5,
                                          .gauge = &black,
                                          .image_flags = kImageFlag1}};
// The child at (5, 5) is black too, so rendering this gauge over another must still show what lies
// underneath, child included.
ElementHeader* black_children[] = {&black_child.common, nullptr};
// Face 160 is black throughout and carries the black child.
StaticImageElement black_face{.common = {.kind = kStaticImage,
                                         .resource_id = 160,
                                         .gauge = &black,
                                         .children = black_children,
                                         .image_flags = kImageFlag1}};
ElementHeader* black_list[] = {&black_face.common, nullptr};

// Clickable: a 100 x 100 face with one area (20, 30, 40 x 20) that sends
// event 0x11001, inside a parent at (10, 10).
constexpr MouseRect kClickAreas[] = {
    mouse_whole_gauge(),
    mouse_parent(10, 10, 80, 80),
    mouse_event(10, 20, 40, 20, kCursorHand, kMouseLeftPress, 0x11001),
    mouse_end_parent(),
    mouse_end_parent(),
    mouse_end()};
// The areas in kClickAreas nest. The event area's (10, 20) is relative to its parent at (10, 10),
// which places it at (20, 30) on the gauge. Two mouse_end_parent entries close the parent and the
// whole-gauge level before mouse_end.
StaticImageElement click_face{
    .common = {
        .kind = kStaticImage, .resource_id = 170, .gauge = &clickable, .image_flags = kImageFlag1}};
ElementHeader* click_list[] = {&click_face.common, nullptr};

// Failing: the dial's face and needles, and the icons' frames, each element
// carrying one failure key of its own (31 to 34, which no real gauge uses):
//   31:2 the needle on token 901 (the dial's table), unsteady;
//   32:0 an icon at (10, 10) on token 904, dead, with a green square child at (10, 40);
//   33:3 an icon at (40, 10) on token 904, unpowered;
//   34:1 the needle on token 902 (a table from 0 up to 100 down), held.
constexpr FailureRecord kUnsteady[] = {{31, 2}, {}};
// Each record pairs a key with the number listed above it (0 dead, 1 held, 2 unsteady, 3
// unpowered). The empty record, key 0, ends the list, and failure scans stop there.
constexpr FailureRecord kDead[] = {{32, 0}, {}};
constexpr FailureRecord kUnpowered[] = {{33, 3}, {}};
constexpr FailureRecord kHeld[] = {{34, 1}, {}};
// The same four points as dial_table, so with token 901 at 50 the unsteady needle points right,
// the baseline its swing is measured from.
NonlinearityEntry unsteady_table[] = {{.x = 100, .y = 20, .value = 0},
                                      {.x = 180, .y = 100, .value = 50},
                                      {.x = 100, .y = 180, .value = 100},
                                      {.x = 20, .y = 100, .value = 150}};
// Three points from 0 up to 100 down, so a change from 0 to 100 is a turn of 180 degrees, the
// swing the held test expects after repair.
NonlinearityEntry held_table[] = {{.x = 100, .y = 20, .value = 0},
                                  {.x = 180, .y = 100, .value = 50},
                                  {.x = 100, .y = 180, .value = 100}};
// Reuses the dial's needle bitmap 101 and pivot.
NeedleElement unsteady_needle{.common = {.kind = kNeedle,
                                         .resource_id = 101,
                                         .position_x = 100,
                                         .position_y = 100,
                                         .offset_x = 2,
                                         .offset_y = 2,
                                         .gauge = &failing,
                                         .failures = kUnsteady,
                                         .image_flags = kImageFlag3},
                              .source = bind_var(901),
                              .table = unsteady_table,
                              .table_entries = 4};
// Reuses bitmap 102 and follows token 902, whose last update it keeps while key 34 is failed.
NeedleElement held_needle{.common = {.kind = kNeedle,
                                     .resource_id = 102,
                                     .position_x = 100,
                                     .position_y = 100,
                                     .offset_x = 2,
                                     .offset_y = 2,
                                     .gauge = &failing,
                                     .failures = kHeld,
                                     .image_flags = kImageFlag3},
                          .source = bind_var(902),
                          .table = held_table,
                          .table_entries = 3};
// The dead icon's child, resource 112, carries no failure list, so it hides only because its
// parent is dead.
StaticImageElement dead_child{.common = {.kind = kStaticImage,
                                         .resource_id = 112,
                                         .position_x = 10,
                                         .position_y = 40,
                                         .gauge = &failing,
                                         .image_flags = kImageFlag3}};
ElementHeader* dead_children[] = {&dead_child.common, nullptr};
// Uses the same frames (resource 111) and token as the Icons gauge, so frame 0 shows red at (10,
// 10).
IconElement dead_icon{.common = {.kind = kIcon,
                                 .resource_id = 111,
                                 .position_x = 10,
                                 .position_y = 10,
                                 .gauge = &failing,
                                 .children = dead_children,
                                 .failures = kDead,
                                 .image_flags = kImageFlag3},
                      .source = bind_var(904),
                      .frame_count = 3};
// Lit, unlike the dead icon; the failures test shows its quarter brightness unchanged at night.
IconElement unpowered_icon{.common = {.kind = kIcon,
                                      .resource_id = 111,
                                      .position_x = 40,
                                      .position_y = 10,
                                      .gauge = &failing,
                                      .failures = kUnpowered,
                                      .image_flags = kImageFlagLit},
                           .source = bind_var(904),
                           .frame_count = 3};
// This order puts the held needle at tree index 2, after the face and the unsteady needle, which
// is the index the failures test reads.
ElementHeader* failing_children[] = {&unsteady_needle.common, &held_needle.common,
                                     &dead_icon.common, &unpowered_icon.common, nullptr};
// Uses the dial's face bitmap 100; its colour shows where the dead icon and its child would be.
StaticImageElement failing_face{.common = {.kind = kStaticImage,
                                           .resource_id = 100,
                                           .gauge = &failing,
                                           .children = failing_children,
                                           .image_flags = kImageFlag1}};
ElementHeader* failing_list[] = {&failing_face.common, nullptr};

// Each header's name is the one a panel line uses after the module name, as in RenderFixture!Dial.
GaugeHeader dial = make_gauge_header("Dial", dial_list, 100, kNoAreas);
GaugeHeader icons = make_gauge_header("Icons", icons_list, 50, kNoAreas);
GaugeHeader drum = make_gauge_header("Drum", drum_list, 50, kNoAreas);
GaugeHeader text = make_gauge_header("Text", text_list, 70, kNoAreas);
GaugeHeader sprite = make_gauge_header("Sprite", sprite_list, 100, kNoAreas);
GaugeHeader slider = make_gauge_header("Slider", slider_list, 50, kNoAreas);
GaugeHeader black = make_gauge_header("Black", black_list, 30, kNoAreas);
// Only Clickable gets a list with an event area; every other gauge uses kNoAreas.
GaugeHeader clickable = make_gauge_header("Clickable", click_list, 50, kClickAreas);
GaugeHeader failing = make_gauge_header("Failing", failing_list, 100, kNoAreas);

}  // namespace

// constinit makes this exported table constant-initialised; it lists all nine gauge headers
// defined above.
GAUGE_EXPORT constinit gauge::LinkageTable Linkage = gauge::make_linkage(
    &dial, &icons, &drum, &text, &sprite, &slider, &black, &clickable, &failing);
