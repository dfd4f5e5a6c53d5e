@echo off
rem Arranging this folder's panel in the default browser: Save writes
rem panel\panel.cfg (the old one kept as panel\panel.cfg.bak). Closing this
rem window (or Ctrl-C) stops it.
cd /d "%~dp0"
panel_bench.exe serve --gauges panel --edit panel\panel.cfg --port 8081 --open
if errorlevel 1 pause
