@echo off
rem The live panel of this folder's panel, in the default browser. Closing
rem this window (or Ctrl-C) stops it.
cd /d "%~dp0"
panel_bench.exe serve --gauges panel --panel panel\panel.cfg --port 8080 --open
if errorlevel 1 pause
