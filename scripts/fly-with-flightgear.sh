#!/bin/bash
# Flies the live panel on FlightGear: FlightGear's C172 flies (headless, under
# a virtual X server, nothing drawn), the panel shows its state and sends its
# switches and knobs back.
#
#   scripts/fly-with-flightgear.sh            fly until Ctrl-C (at most --minutes)
#   scripts/fly-with-flightgear.sh --check    wait for data, compare the panel's
#                                             values with FlightGear's, turn the
#                                             COM 1 knob and see FlightGear follow,
#                                             then the turn of --turn-to
#   options: --minutes N (hard limit, default 30; 6 with --check)
#            --record FILE [--record-seconds N (default 60)]  write FlightGear's
#                                             output stream (10 lines a second)
#                                             while it flies
#            --turn-to DEG   heading the autopilot turns to once engaged
#                            (default: no turn)
#            --climb         climb at full throttle instead of holding the
#                            altitude: the autopilot holds the heading and
#                            500 ft/min
#            --climb-fpm N   the same at N ft/min
#            --takeoff       start on PHNL's runway instead, take off at full
#                            throttle and climb (--climb-fpm, default 700);
#                            --turn-to turns 300 ft above the ground
#            --screenshot PNG                take a picture of the page in chromium
#                                             (its Node package is installed with
#                                             npm ci when missing)
#
# Environment: BENCH and GAUGES (default: the release build), PANEL_PORT
# (8080), FG_OUT_PORT, FG_IN_PORT, FG_TELNET_PORT (5501 to 5503), FG_LOG_DIR
# (the logs, default build/fly-with-flightgear; kept and named on a failure,
# removed after a run that went well). FLIGHTGEAR_STAND_IN names a command
# that plays FlightGear's part instead (given FlightGear's arguments; nothing
# is installed then): the tests play a recorded flight that way.
case "${1:-}" in -h | --help) sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
mode=fly
minutes=""
record=""
record_seconds=60
turn_to=""
climb_fpm=""
takeoff=0
screenshot=""
# An option's value is there, or a clear error: need OPTION VALUE WHAT.
need() {
  if [ -z "$2" ] || [[ "$2" == --* ]]; then
    echo "fly-with-flightgear: $1 needs $3" >&2
    exit 2
  fi
}
while [ $# -gt 0 ]; do
  case "$1" in
    --check) mode=check ;;
    --minutes) need "$1" "${2-}" "a number of minutes"; minutes=$2; shift ;;
    --record) need "$1" "${2-}" "a file name"; record=$(realpath -m "$2"); shift ;;
    --record-seconds) need "$1" "${2-}" "a number of seconds"; record_seconds=$2; shift ;;
    --turn-to) need "$1" "${2-}" "a heading in degrees"; turn_to=$2; shift ;;
    --climb) climb_fpm=${climb_fpm:-500} ;;
    --climb-fpm) need "$1" "${2-}" "a climb rate in ft/min"; climb_fpm=$2; shift ;;
    --takeoff) takeoff=1 ;;
    --screenshot) need "$1" "${2-}" "a PNG file name"; screenshot=$(realpath -m "$2"); shift ;;
    *) echo "fly-with-flightgear: unknown argument '$1' (--help lists the options)" >&2; exit 2 ;;
  esac
  shift
done
for n in "${minutes:-1}" "$record_seconds" "${turn_to:-0}" "${climb_fpm:-0}"; do
  [[ "$n" =~ ^[0-9]{1,6}$ ]] || { echo "fly-with-flightgear: bad number '$n' (expected 0 to 999999)" >&2; exit 2; }
done
# In decimal, whatever zeros lead them.
decimal() { [ -z "$1" ] || echo $((10#$1)); }
minutes=$(decimal "$minutes") record_seconds=$(decimal "$record_seconds")
turn_to=$(decimal "$turn_to") climb_fpm=$(decimal "$climb_fpm")
[ $takeoff = 0 ] || climb_fpm=${climb_fpm:-700}
[ -z "$turn_to" ] || [ "$turn_to" -lt 360 ] \
  || { echo "fly-with-flightgear: bad heading '$turn_to' (expected 0 to 359)" >&2; exit 2; }
[ -n "$minutes" ] || minutes=$([ "$mode" = check ] && echo 6 || echo 30)
[ "$minutes" -gt 0 ] || { echo "fly-with-flightgear: --minutes must be at least 1" >&2; exit 2; }

bench=${BENCH:-$root/build/release/cli/panel_bench}
gauges=${GAUGES:-$root/build/release/gauges}
panel_port=${PANEL_PORT:-8080}
out_port=${FG_OUT_PORT:-5501}
in_port=${FG_IN_PORT:-5502}
telnet_port=${FG_TELNET_PORT:-5503}
fgfs=/usr/games/fgfs
fg_root=/usr/share/games/flightgear
stand_in=${FLIGHTGEAR_STAND_IN:-}
browser_dir=$root/tests/browser
# The logs, and the temporary folders of everything started here (xvfb-run's,
# chromium's): nothing is left in /tmp.
work=${FG_LOG_DIR:-$root/build/fly-with-flightgear}
logs=(fgfs.log bench.log bench.out check.log apt.log npm.log build.log)
# Only what this script writes there is removed: the folder may be the user's.
clear_work() {
  local log
  for log in "${logs[@]}"; do rm -f "$work/$log"; done
  rm -rf "$work/tmp"
}
mkdir -p "$work"
work=$(cd "$work" && pwd)
clear_work
mkdir "$work/tmp"
export TMPDIR=$work/tmp

# A long step with a line at least every 10 s: what it waits for, how long so far.
with_progress() {
  local what=$1 started=$SECONDS
  shift
  "$@" &
  local pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    for _ in 1 2 3 4 5 6 7 8 9 10; do
      kill -0 "$pid" 2>/dev/null || break
      sleep 1
    done
    kill -0 "$pid" 2>/dev/null && echo "  ... $what: $((SECONDS - started)) s so far"
  done
  wait "$pid"
}

# Runs a command with its output in a log: logged LOG COMMAND...
logged() {
  local log=$1
  shift
  "$@" >"$log" 2>&1
}

# ----- FlightGear and the panel, always stopped; the logs kept on a failure -----
pids=()
stop_all() {
  for pid in "${pids[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
  for _ in 1 2 3 4 5 6; do
    alive=0
    for pid in "${pids[@]}"; do kill -0 -- "-$pid" 2>/dev/null && alive=1; done
    [ $alive = 1 ] || break
    sleep 0.5
  done
  for pid in "${pids[@]}"; do kill -KILL -- "-$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
# A run that went well leaves nothing; a failed one keeps its logs, named.
finish_run() {
  local status=$?
  stop_all
  if [ $status -eq 0 ]; then
    clear_work
    rmdir "$work" 2>/dev/null || true
  else
    rm -rf "$work/tmp"
    echo "fly-with-flightgear: failed (exit $status); the logs are kept:" >&2
    for log in "${logs[@]}"; do [ ! -e "$work/$log" ] || echo "  $work/$log" >&2; done
  fi
}
trap finish_run EXIT
# Ctrl-C is how a flight ends; a check or a recording it interrupts failed.
interrupted() {
  [ "$mode" = fly ] && [ -z "$record" ] && [ -z "$screenshot" ] && exit 0
  exit 130
}
trap interrupted INT TERM

# ----- what it needs -----
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ -z "$stand_in" ]; then
  if [ ! -x "$fgfs" ] || ! command -v xvfb-run >/dev/null || ! command -v dbus-run-session >/dev/null \
     || ! command -v xauth >/dev/null; then
    echo "Installing FlightGear (about 1.8 GB) ..."
    with_progress "installing FlightGear" $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive with_progress "installing FlightGear" \
      $sudo apt-get install -y -q --no-install-recommends flightgear xvfb dbus xauth
  fi
  # FlightGear reads protocol files only from its data folder.
  for f in panel-out.xml panel-in.xml; do
    cmp -s "$root/resources/flightgear/$f" "$fg_root/Protocol/$f" \
      || $sudo cp "$root/resources/flightgear/$f" "$fg_root/Protocol/$f"
  done
fi
if [ -n "$screenshot" ] && [ ! -d "$browser_dir/node_modules/playwright-core" ]; then
  # Only the screenshot needs a package; the browser is Debian's chromium.
  command -v npm >/dev/null && [ -x /usr/bin/chromium ] || {
    DEBIAN_FRONTEND=noninteractive with_progress "installing npm and chromium" \
      logged "$work/apt.log" $sudo apt-get install -y -q --no-install-recommends npm chromium
  }
  echo "Installing the screenshot's Node package (npm ci in tests/browser) ..."
  (cd "$browser_dir" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 with_progress "npm ci" \
    logged "$work/npm.log" npm ci --no-audit --no-fund) \
    || { echo "fly-with-flightgear: npm ci failed" >&2; exit 1; }
fi
if [ ! -x "$bench" ]; then
  echo "Building the bench ..."
  (cd "$root" && cmake --preset release >/dev/null \
    && with_progress "building the bench" logged "$work/build.log" cmake --build --preset release -j2) \
    || { echo "fly-with-flightgear: the build failed" >&2; exit 1; }
fi

limit_s=$((minutes * 60))
fg_args=(
  --aircraft=c172p
  --timeofday=noon --disable-terrasync --disable-sound --disable-ai-traffic
  --disable-real-weather-fetch --disable-splash-screen --disable-save-on-exit
  --max-fps=30 --geometry=320x240
  --prop:bool:/sim/rendering/draw-mask/terrain=false
  --prop:bool:/sim/rendering/draw-mask/models=false
  --prop:bool:/sim/rendering/draw-mask/aircraft=false
  --prop:bool:/sim/rendering/draw-mask/clouds=false
  --generic=socket,out,20,127.0.0.1,$out_port,udp,panel-out
  --generic=socket,in,20,127.0.0.1,$in_port,udp,panel-in
  --telnet=$telnet_port --allow-nasal-from-sockets
)
# FlightGear's own scenery has the ground around Honolulu, not around KSFO:
# in the air the ground is far below, but a take-off needs it.
if [ $takeoff = 1 ]; then
  fg_args+=(--airport=PHNL)
else
  fg_args+=(--airport=KSFO --altitude=4500 --vc=105 --heading=90)
fi
[ -z "$record" ] || fg_args+=(--generic=file,out,10,"$record",panel-out)

started_ms=$(($(date +%s%N) / 1000000))
# Each in a session of its own, so that all its children stop with it;
# timeout ends FlightGear at the hard limit even if this script is killed.
if [ -n "$stand_in" ]; then
  # shellcheck disable=SC2086  # the stand-in is a command with its arguments
  setsid timeout -k 5 "$limit_s" $stand_in "${fg_args[@]}" >"$work/fgfs.log" 2>&1 &
else
  LIBGL_ALWAYS_SOFTWARE=1 setsid timeout -k 5 "$limit_s" \
    xvfb-run -a -s "-screen 0 640x480x24" dbus-run-session -- "$fgfs" "${fg_args[@]}" \
    >"$work/fgfs.log" 2>&1 &
fi
pids+=($!)
setsid timeout -k 5 "$limit_s" "$bench" serve --gauges "$gauges" \
  --scenario "$root/resources/panels/flight_state.txt" --port "$panel_port" \
  --flightgear "127.0.0.1:$out_port,$in_port" >"$work/bench.out" 2>"$work/bench.log" &
pids+=($!)

# FlightGear's telnet in data mode: one value per `get`.
fg_telnet() {
  local reply
  exec 3<>"/dev/tcp/127.0.0.1/$telnet_port" || return 1
  printf 'data\r\n' >&3
  for command in "$@"; do
    printf '%s\r\n' "$command" >&3
    if [[ "$command" == get* ]]; then
      IFS= read -r -t 5 reply <&3 || reply=""
      echo "${reply%$'\r'}"
    fi
  done
  exec 3>&- 3<&-
}

elapsed() {
  local ms=$(($(date +%s%N) / 1000000 - started_ms))
  printf '%d.%d' $((ms / 1000)) $((ms % 1000 / 100))
}

# Waits until a test passes, with a progress line every 10 s; fails with
# the message at the deadline or when FlightGear has gone.
wait_until() {
  local what=$1 failure=$2 next=$((SECONDS + 10)) since=$SECONDS
  shift 2
  until "$@"; do
    if [ $SECONDS -ge $deadline ] || ! kill -0 "${pids[0]}" 2>/dev/null; then
      echo "fly-with-flightgear: $failure; the end of FlightGear's log:" >&2
      tail -20 "$work/fgfs.log" >&2
      exit 1
    fi
    if [ $SECONDS -ge $next ]; then
      echo "  ... $what: $((SECONDS - since)) s so far"
      next=$((SECONDS + 10))
    fi
    sleep 0.5
  done
}
receiving() { grep -q "FlightGear: receiving" "$work/bench.log" 2>/dev/null; }
telnet_answers() { fg_telnet "get /sim/time/elapsed-sec" >/dev/null 2>&1; }
sim_seconds_at_least() {
  [ "$(fg_telnet "get /sim/time/elapsed-sec" | cut -d. -f1)" -ge "$1" ] 2>/dev/null
}
engine_runs() { [ "$(fg_telnet "get /engines/engine[0]/rpm" | cut -d. -f1)" -ge 700 ] 2>/dev/null; }

echo "Waiting for FlightGear (up to 120 s) ..."
deadline=$((SECONDS + 120))
wait_until "waiting for FlightGear's data" "no data from FlightGear" receiving
echo "FlightGear sends data $(elapsed) s after its start"
wait_until "waiting for FlightGear's telnet" "no telnet" telnet_answers

# On the runway: the C172's own autostart, then full throttle with the rudder
# keeping the runway's heading; at 55 kt the autopilot takes over (heading
# and the climb, which lifts the nose), at 300 ft above the ground it turns.
takeoff_on_runway() {
  fg_telnet "nasal" "c172p.autostart(0);" "##EOF##" >/dev/null
  # The starter turns it at about 900 rpm for 5 s: running means after that.
  sleep 8
  wait_until "waiting for the engine to run" "the engine does not start" engine_runs
  fg_telnet "nasal" "
    setprop(\"/controls/gear/brake-parking\", 0);
    setprop(\"/sim/model/c172p/brake-parking\", 0);
    setprop(\"/controls/gear/brake-left\", 0);
    setprop(\"/controls/gear/brake-right\", 0);
    foreach (var item; [\"chock\", \"chock-visible\", \"tiedownL-visible\", \"tiedownR-visible\",
                        \"tiedownT-visible\", \"pitot-cover-visible\", \"cowl-plugs-visible\"])
      setprop(\"/sim/model/c172p/securing/\" ~ item, 0);
    setprop(\"/sim/model/c172p/cockpit/control-lock-placed\", 0);
    setprop(\"/controls/flight/flaps\", 0);
    setprop(\"/controls/anti-ice/engine[0]/carb-heat\", 0);
    setprop(\"/controls/engines/current-engine/carb-heat\", 0);
    setprop(\"/controls/engines/current-engine/throttle\", 1);
    var runway_deg = getprop(\"/orientation/heading-deg\");
    var engaged = 0;
    var rolling = maketimer(0.05, func {
      var error_deg = runway_deg - getprop(\"/orientation/heading-deg\");
      if (error_deg > 180) error_deg -= 360;
      if (error_deg < -180) error_deg += 360;
      setprop(\"/controls/flight/rudder\", math.clamp(error_deg * 0.2, -1, 1));
      if (!engaged and getprop(\"/instrumentation/airspeed-indicator/indicated-speed-kt\") > 55) {
        setprop(\"/autopilot/settings/heading-bug-deg\",
          getprop(\"/instrumentation/heading-indicator/indicated-heading-deg\"));
        kap140.apButton(); kap140.hdgButton();
        setprop(\"/autopilot/KAP140/settings/target-pressure-rate\", -$climb_fpm / 58000);
        engaged = 1;
      }
      if (engaged and getprop(\"/position/altitude-agl-ft\") > 300) {
        setprop(\"/controls/flight/rudder\", 0);
        if ($([ -n "$turn_to" ] && echo 1 || echo 0))
          setprop(\"/autopilot/settings/heading-bug-deg\", ${turn_to:-0});
        rolling.stop();
      }
    });
    rolling.start();" "##EOF##" >/dev/null
}

# The C172's own start-up sets it up for a landing (flaps down, carburettor
# heat on) 5 s into the simulation: after that, cruise instead. Without its
# autopilot it spirals down: heading and altitude hold, on its heading.
wait_until "waiting for FlightGear's start-up" "FlightGear stands still" sim_seconds_at_least 8
if [ $takeoff = 1 ]; then
  takeoff_on_runway
  echo "Take-off roll $(elapsed) s after FlightGear's start"
else
  if [ -z "$climb_fpm" ]; then
    power=("set /controls/engines/current-engine/throttle 0.85")
    autopilot="kap140.apButton(); kap140.hdgButton(); kap140.altButton();"
  else
    # Engaged, the autopilot holds a vertical speed, set as a rate of static
    # pressure (58,000 ft/min per inHg/s, the autopilot's own figure).
    power=("set /controls/engines/current-engine/throttle 1")
    autopilot="kap140.apButton(); kap140.hdgButton();"
    autopilot+=" setprop(\"/autopilot/KAP140/settings/target-pressure-rate\", -$climb_fpm / 58000);"
  fi
  fg_telnet "set /controls/flight/flaps 0" "set /controls/anti-ice/engine[0]/carb-heat 0" \
    "set /controls/engines/current-engine/carb-heat 0" \
    "${power[@]}" \
    "set /autopilot/settings/heading-bug-deg 90" "nasal" "$autopilot" "##EOF##" >/dev/null
  echo "Autopilot engaged $(elapsed) s after FlightGear's start"
fi
grep "^Live panel" "$work/bench.out"
turn() {
  [ -z "$turn_to" ] || fg_telnet "set /autopilot/settings/heading-bug-deg $turn_to" >/dev/null
}

finish() {
  fg_telnet "run exit" >/dev/null 2>&1 || true
  sleep 1
}

if [ -n "$record" ]; then
  echo "Recording FlightGear's output for $record_seconds s into $record ..."
  with_progress "recording" sleep 10
  [ $takeoff = 1 ] || turn
  with_progress "recording" sleep $((record_seconds > 10 ? record_seconds - 10 : 0))
fi
if [ -n "$screenshot" ] || [ "$mode" = check ]; then
  check_args=(--panel "http://127.0.0.1:$panel_port/" --telnet "$telnet_port")
  [ -z "$turn_to" ] || check_args+=(--turn-to "$turn_to")
  # After a take-off the turn comes 300 ft above the ground.
  [ -z "$turn_to" ] || [ $takeoff = 0 ] || check_args+=(--turn-above-agl-ft 300)
  [ -z "$screenshot" ] || check_args+=(--screenshot "$screenshot")
  [ "$mode" = check ] || check_args+=(--no-compare)
  status=0
  (cd "$browser_dir" && timeout -k 5 "$limit_s" node \
    flightgear_check.mjs "${check_args[@]}") 2>&1 | tee "$work/check.log" || status=$?
  grep "FlightGear" "$work/bench.log" | tail -5
  finish
  exit $status
fi
if [ -n "$record" ]; then finish; exit 0; fi
[ $takeoff = 1 ] || turn

echo "Flying; Ctrl-C stops FlightGear and the panel (at the latest after $minutes minutes)."
wait "${pids[0]}" || true
