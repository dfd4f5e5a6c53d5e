// Firmware of the panel board: ATmega328P at 16 MHz (Arduino Nano pinout),
// avr-libc only. Two dual concentric encoders with push buttons, four toggle
// switches, an 8-digit MAX7219 display and three marker lamps, spoken to the
// host in the line protocol of boards/protocol_table.h at 500000 baud.
//
// Pins (docs/boards.md has the wiring table):
//   D2/D3 COM outer A/B, D4/D5 COM inner A/B, D6 COM push,
//   D7/D8 NAV outer A/B, A0/A1 NAV inner A/B, A2 NAV push,
//   A3 switch 1, D12 switch 2, A6 switch 3, A7 switch 4 (A6/A7 are analog
//   only: read by the ADC, 10k pull-ups to 5 V on the board),
//   D9 outer, A4 middle, A5 inner marker lamp,
//   D10 MAX7219 LOAD, D11 DIN, D13 CLK (the hardware SPI).
// Every input is closed to ground when on or pressed.
//
// Timing: Timer 1 ticks at 4 kHz. Each tick samples every input: the
// encoders through a full-step quadrature state machine (contact bounce on
// one channel walks it back and forth without a count, so no bounce filter
// is needed and no detent is lost or reversed while edges are a tick apart),
// buttons and switches through an integrator of 5 ms (switches on the ADC:
// 10 ms). The main loop sends what changed as soon as the line fits into
// the transmit buffer; it waits for nothing but room for a hello, which the
// UART makes within 3 ms.
//
// Acceleration: on an inner (fraction) knob, a detent less than 40 ms after
// the previous one in the same direction counts 4; outer knobs count 1.
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/wdt.h>
#include <stdint.h>

#include "boards/protocol_table.h"

namespace {

namespace proto = boards::protocol;

constexpr char kBoard[] = "panel-board";
constexpr char kFirmware[] = "1.0.0";

constexpr uint16_t kTicksPerMs = 4;
constexpr uint16_t kAccelWindowTicks = 40 * kTicksPerMs;

// ---- Encoders -------------------------------------------------------------

// States of the full-step decoder; the rest position has both channels high
// (pull-ups, contacts open). Up is A falling first: 11 -> 01 -> 00 -> 10 -> 11.
enum : uint8_t { kRest, kUp1, kUp2, kUp3, kDown1, kDown2, kDown3 };
constexpr uint8_t kEmitUp = 0x10, kEmitDown = 0x20;
// [state][A<<1 | B]: a step back returns to the state before, an
// impossible jump (both channels at once) starts again from rest.
constexpr uint8_t kDecoder[7][4] = {
    /* kRest  */ {kRest, kUp1, kDown1, kRest},
    /* kUp1   */ {kUp2, kUp1, kRest, kRest},
    /* kUp2   */ {kUp2, kUp1, kUp3, kRest},
    /* kUp3   */ {kUp2, kRest, kUp3, kRest | kEmitUp},
    /* kDown1 */ {kDown2, kRest, kDown1, kRest},
    /* kDown2 */ {kDown2, kDown3, kDown1, kRest},
    /* kDown3 */ {kDown2, kDown3, kRest, kRest | kEmitDown},
};

struct Encoder {
  const char* name;
  uint8_t accel;  // the count of a fast detent
};
constexpr uint8_t kEncoders = 4;
const Encoder kEncoder[kEncoders] = {
    {"com-outer", 1}, {"com-inner", 4}, {"nav-outer", 1}, {"nav-inner", 4}};

volatile int16_t enc_count[kEncoders];  // detents not yet sent
uint8_t enc_state[kEncoders];
uint16_t enc_last_tick[kEncoders];
int8_t enc_last_dir[kEncoders];

// ---- Buttons and switches ----------------------------------------------------

// Inputs 0-1 are the push buttons, 2-5 the switches.
constexpr uint8_t kButtons = 2, kSwitches = 4, kInputs = kButtons + kSwitches;
const char* const kInputName[kInputs] = {"com-push", "nav-push", "sw1", "sw2", "sw3", "sw4"};
constexpr uint8_t kIntegrate = 5 * kTicksPerMs;
constexpr uint8_t kSw3 = 4, kSw4 = 5;  // on the ADC

uint8_t integrator[kInputs];
volatile uint8_t input_on;  // debounced, a bit per input
uint8_t input_sent;         // what the host was last told
uint8_t adc_input = kSw3;

volatile uint16_t ticks;

uint16_t now_ticks() {
  cli();
  const uint16_t t = ticks;
  sei();
  return t;
}

void integrate(uint8_t i, bool on) {
  if (on) {
    if (integrator[i] < kIntegrate && ++integrator[i] == kIntegrate) input_on |= 1 << i;
  } else if (integrator[i] > 0 && --integrator[i] == 0) {
    input_on &= ~(1 << i);
  }
}

void turn(uint8_t e, uint8_t pins, uint16_t now) {
  const uint8_t next = kDecoder[enc_state[e]][pins];
  enc_state[e] = next & 0x0F;
  if (!(next & (kEmitUp | kEmitDown))) return;
  const int8_t dir = (next & kEmitUp) ? 1 : -1;
  const bool fast =
      dir == enc_last_dir[e] && static_cast<uint16_t>(now - enc_last_tick[e]) < kAccelWindowTicks;
  enc_last_dir[e] = dir;
  enc_last_tick[e] = now;
  const int16_t n = fast ? kEncoder[e].accel : 1;
  const int16_t c = enc_count[e];
  // Bounded: a host that never reads cannot make it wrap.
  if (c > -30000 && c < 30000) enc_count[e] = c + dir * n;
}

// ---- Serial ------------------------------------------------------------------

constexpr uint8_t kTxSize = 255;  // a hello and some lines; 8-bit indices
volatile uint8_t tx_buf[kTxSize + 1];
volatile uint8_t tx_head, tx_tail;
constexpr uint8_t kRxSize = 64;
volatile uint8_t rx_buf[kRxSize];
volatile uint8_t rx_head, rx_tail;

uint8_t tx_free() {
  const uint8_t used = static_cast<uint8_t>(tx_head - tx_tail);
  return static_cast<uint8_t>(kTxSize - used);
}

// Lines are built here and queued whole, or not at all.
char line[proto::kMaxBoardLine + 2];
uint8_t line_len;

void put(char c) {
  if (line_len < proto::kMaxBoardLine) line[line_len++] = c;
}
void put(const char* s) {
  while (*s) put(*s++);
}
void put_int(int16_t v) {
  if (v < 0) {
    put('-');
    v = static_cast<int16_t>(-v);
  }
  char digits[6];
  uint8_t n = 0;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v = static_cast<int16_t>(v / 10);
  } while (v && n < sizeof digits);
  while (n) put(digits[--n]);
}
// Queues the line built so far; false (and nothing queued) if it does not fit.
bool send_line() {
  line[line_len++] = '\n';
  const uint8_t n = line_len;
  line_len = 0;
  if (tx_free() < n) return false;
  for (uint8_t i = 0; i < n; ++i) {
    tx_buf[tx_head] = static_cast<uint8_t>(line[i]);
    tx_head = static_cast<uint8_t>(tx_head + 1);
  }
  UCSR0B |= _BV(UDRIE0);
  return true;
}

// ---- MAX7219 -------------------------------------------------------------------

void max7219(uint8_t reg, uint8_t data) {
  PORTB &= ~_BV(PB2);
  SPDR = reg;
  while (!(SPSR & _BV(SPIF))) {
  }
  SPDR = data;
  while (!(SPSR & _BV(SPIF))) {
  }
  PORTB |= _BV(PB2);
}

// Segments in the MAX7219's no-decode order: DP A B C D E F G.
uint8_t segments(char c) {
  switch (c) {
    case '0':
      return 0x7E;
    case '1':
      return 0x30;
    case '2':
      return 0x6D;
    case '3':
      return 0x79;
    case '4':
      return 0x33;
    case '5':
      return 0x5B;
    case '6':
      return 0x5F;
    case '7':
      return 0x70;
    case '8':
      return 0x7F;
    case '9':
      return 0x7B;
    case '-':
      return 0x01;
    case '_':
      return 0x08;
    case 'A':
      return 0x77;
    case 'b':
      return 0x1F;
    case 'C':
      return 0x4E;
    case 'd':
      return 0x3D;
    case 'E':
      return 0x4F;
    case 'F':
      return 0x47;
    case 'H':
      return 0x37;
    case 'L':
      return 0x0E;
    case 'n':
      return 0x15;
    case 'o':
      return 0x1D;
    case 'P':
      return 0x67;
    case 'r':
      return 0x05;
    case 't':
      return 0x0F;
    case 'U':
      return 0x3E;
    default:
      return 0x00;
  }
}

// Text to cells, left to right; false for a character the display lacks or
// more than eight cells.
bool show_text(const char* text) {
  uint8_t cells[proto::kMaxDisplayCells] = {};
  uint8_t n = 0;
  for (const char* p = text; *p; ++p) {
    if (*p == '.') {
      if (n == 0 || (cells[n - 1] & 0x80)) {  // a point on a cell of its own
        if (n == proto::kMaxDisplayCells) return false;
        cells[n++] = 0x80;
      } else {
        cells[n - 1] |= 0x80;
      }
      continue;
    }
    if (!proto::is_display_char(*p) || n == proto::kMaxDisplayCells) return false;
    cells[n++] = segments(*p);
  }
  // Digit register 8 is the leftmost cell on the usual modules.
  for (uint8_t i = 0; i < proto::kMaxDisplayCells; ++i)
    max7219(static_cast<uint8_t>(proto::kMaxDisplayCells - i), cells[i]);
  return true;
}

void display_init() {
  max7219(0x0F, 0);  // display test off
  max7219(0x09, 0);  // no decode: the font above
  max7219(0x0B, 7);  // scan all eight digits
  max7219(0x0A, 8);  // brightness until the host says
  show_text("--------");
  max7219(0x0C, 1);  // out of shutdown
}

// ---- Lamps -------------------------------------------------------------------

struct Lamp {
  const char* name;
  volatile uint8_t* port;
  uint8_t bit;
};
const Lamp kLamps[] = {{"outer", &PORTB, PB1}, {"middle", &PORTC, PC4}, {"inner", &PORTC, PC5}};

// ---- Host lines ----------------------------------------------------------------

char rx_line[proto::kMaxHostLine + 1];
uint8_t rx_len;
bool rx_overlong, rx_bad;

void send_hello() {
  put("HELLO ");
  put_int(proto::kVersion);
  put(' ');
  put(kBoard);
  put(' ');
  put(kFirmware);
  put(' ');
  for (uint8_t e = 0; e < kEncoders; ++e) {
    if (e) put(',');
    put(kEncoder[e].name);
  }
  put(' ');
  for (uint8_t b = 0; b < kButtons; ++b) {
    if (b) put(',');
    put(kInputName[b]);
  }
  put(' ');
  const uint8_t on = input_on;
  for (uint8_t s = kButtons; s < kInputs; ++s) {
    if (s > kButtons) put(',');
    put(kInputName[s]);
    put('=');
    put((on & (1 << s)) ? '1' : '0');
  }
  put(" display");
  for (const Lamp& l : kLamps) {
    put(',');
    put(l.name);
  }
  put(",brightness");
  // Waits for room: the hello is the one line that must go out whole.
  while (tx_free() < line_len + 1) {
  }
  send_line();
  // The host now knows every switch and button as it is.
  input_sent = on;
}

void refuse(const char* why) {
  put("ERR ");
  put(why);
  send_line();  // dropped if the transmitter is full: a refusal may be lost
}

bool equal(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

// The argument after the name: the rest of the line, "" if none.
const char* rest(const char* s) {
  while (*s && *s != ' ') ++s;
  return *s ? s + 1 : s;
}

void run_line(char* text) {
  char* args = const_cast<char*>(rest(text));
  if (*args) args[-1] = '\0';
  if (equal(text, "HELLO") && !*args) return send_hello();
  if (equal(text, "DSP")) {
    if (!show_text(args)) refuse("bad-text");
    return;
  }
  if (equal(text, "BRT")) {
    uint8_t v = 0, digits = 0;
    for (const char* p = args; *p; ++p, ++digits) {
      if (*p < '0' || *p > '9' || digits == 2) return refuse("bad-level");
      v = static_cast<uint8_t>(v * 10 + (*p - '0'));
    }
    if (digits == 0 || v > proto::kMaxLevel) return refuse("bad-level");
    max7219(0x0A, v);
    return;
  }
  if (equal(text, "LED")) {
    char* value = const_cast<char*>(rest(args));
    if (!*value || value[1] != '\0' || (*value != '0' && *value != '1')) return refuse("bad-lamp");
    value[-1] = '\0';
    for (const Lamp& l : kLamps) {
      if (!equal(args, l.name)) continue;
      if (*value == '1')
        *l.port |= _BV(l.bit);
      else
        *l.port &= ~_BV(l.bit);
      return;
    }
    return refuse("bad-lamp");
  }
  refuse("unknown");
}

void read_host() {
  while (rx_tail != rx_head) {
    const char c = static_cast<char>(rx_buf[rx_tail]);
    rx_tail = static_cast<uint8_t>((rx_tail + 1) % kRxSize);
    if (c == '\n') {
      if (rx_overlong)
        refuse("too-long");
      else if (rx_bad)
        refuse("bad-byte");
      else if (rx_len > 0) {
        rx_line[rx_len] = '\0';
        run_line(rx_line);
      }
      rx_len = 0;
      rx_overlong = rx_bad = false;
    } else if (c == '\r') {
      // "\r\n" ends a line as "\n" does
    } else if (rx_len == proto::kMaxHostLine) {
      rx_overlong = true;
    } else {
      if (c < ' ' || c > '~') rx_bad = true;
      rx_line[rx_len++] = c;
    }
  }
}

// ---- Sending inputs --------------------------------------------------------------

// Room for the longest input line.
constexpr uint8_t kInputLineRoom = 24;

void send_inputs() {
  for (uint8_t e = 0; e < kEncoders; ++e) {
    if (tx_free() < kInputLineRoom) return;
    cli();
    int16_t c = enc_count[e];
    const int16_t n = c > proto::kMaxCount    ? proto::kMaxCount
                      : c < -proto::kMaxCount ? -proto::kMaxCount
                                              : c;
    enc_count[e] = c - n;
    sei();
    if (!n) continue;
    put("ENC ");
    put(kEncoder[e].name);
    put(' ');
    put_int(n);
    send_line();
  }
  const uint8_t on = input_on;
  for (uint8_t i = 0; i < kInputs; ++i) {
    const uint8_t bit = static_cast<uint8_t>(1 << i);
    if ((on ^ input_sent) & bit) {
      if (tx_free() < kInputLineRoom) return;
      put(i < kButtons ? "BTN " : "SW ");
      put(kInputName[i]);
      put((on & bit) ? " 1" : " 0");
      send_line();
      input_sent ^= bit;
    }
  }
}

// ---- Set-up --------------------------------------------------------------------

void setup() {
  // Inputs with pull-ups: PD2-PD7, PB0, PB4 (MISO: an input under the SPI
  // master), PC0-PC3. Outputs: PB1 lamp, PB2 LOAD, PB3 DIN, PB5 CLK, PC4/PC5 lamps.
  DDRD = 0;
  PORTD = 0xFC;
  DDRB = _BV(PB1) | _BV(PB2) | _BV(PB3) | _BV(PB5);
  PORTB = _BV(PB0) | _BV(PB2) | _BV(PB4);
  DDRC = _BV(PC4) | _BV(PC5);
  PORTC = _BV(PC0) | _BV(PC1) | _BV(PC2) | _BV(PC3);

  SPCR = _BV(SPE) | _BV(MSTR);  // mode 0, f/4
  SPSR = 0;

  // ADC: AVcc reference, result left-adjusted (8 bits are plenty), f/128.
  ADMUX = _BV(REFS0) | _BV(ADLAR) | 6;
  ADCSRA = _BV(ADEN) | _BV(ADSC) | _BV(ADPS2) | _BV(ADPS1) | _BV(ADPS0);

  // 500000 baud, exact at 16 MHz with double speed (UBRR 3): a line of 16
  // bytes is on the wire in 0.32 ms, where 115200 baud would take 1.4 ms.
  UCSR0A = _BV(U2X0);
  UBRR0 = 3;
  UCSR0C = _BV(UCSZ01) | _BV(UCSZ00);
  UCSR0B = _BV(RXEN0) | _BV(TXEN0) | _BV(RXCIE0);

  // Timer 1, CTC at 4 kHz: 16 MHz / 8 / 500.
  TCCR1A = 0;
  TCCR1B = _BV(WGM12) | _BV(CS11);
  OCR1A = 499;
  TIMSK1 = _BV(OCIE1A);

  display_init();
}

}  // namespace

ISR(TIMER1_COMPA_vect) {
  const uint16_t now = ticks = static_cast<uint16_t>(ticks + 1);
  const uint8_t d = PIND, b = PINB, c = PINC;
  turn(0, static_cast<uint8_t>(((d >> PD2) & 1) << 1 | ((d >> PD3) & 1)), now);
  turn(1, static_cast<uint8_t>(((d >> PD4) & 1) << 1 | ((d >> PD5) & 1)), now);
  turn(2, static_cast<uint8_t>(((d >> PD7) & 1) << 1 | ((b >> PB0) & 1)), now);
  turn(3, static_cast<uint8_t>(((c >> PC0) & 1) << 1 | ((c >> PC1) & 1)), now);
  integrate(0, !(d & _BV(PD6)));
  integrate(1, !(c & _BV(PC2)));
  integrate(2, !(c & _BV(PC3)));
  integrate(3, !(b & _BV(PB4)));
  if (!(ADCSRA & _BV(ADSC))) {
    // Closed below half the supply; each ADC switch is sampled every other
    // tick, so its integrator takes twice as long.
    integrate(adc_input, ADCH < 128);
    adc_input = adc_input == kSw3 ? kSw4 : kSw3;
    ADMUX = static_cast<uint8_t>(_BV(REFS0) | _BV(ADLAR) | (adc_input == kSw3 ? 6 : 7));
    ADCSRA |= _BV(ADSC);
  }
}

ISR(USART_RX_vect) {
  const uint8_t byte = UDR0;
  const uint8_t next = static_cast<uint8_t>((rx_head + 1) % kRxSize);
  if (next != rx_tail) {  // a full buffer drops the byte (a host that floods)
    rx_buf[rx_head] = byte;
    rx_head = next;
  }
}

ISR(USART_UDRE_vect) {
  if (tx_tail == tx_head) {
    UCSR0B &= ~_BV(UDRIE0);
    return;
  }
  UDR0 = tx_buf[tx_tail];
  tx_tail = static_cast<uint8_t>(tx_tail + 1);
}

int main() {
  // A watchdog reset leaves the watchdog on at its shortest period: off
  // first, then on at 250 ms, fed by the main loop. Nothing the firmware
  // waits for takes that long, so a reset means a fault, after which the
  // board starts again with its hello.
  MCUSR = 0;
  wdt_disable();
  setup();
  sei();
  wdt_enable(WDTO_250MS);
  // The switches settle (the ADC ones take 10 ms) before the hello names them.
  while (now_ticks() < 12 * kTicksPerMs) {
  }
  send_hello();
  for (;;) {
    wdt_reset();
    read_host();
    send_inputs();
  }
}
