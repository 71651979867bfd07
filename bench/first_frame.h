// For the start-up probes: reports when the first frame of the window has been painted and
// how much memory the process holds, on standard output, one key=value a line.
#pragma once

#include <QApplication>

#include <functional>

namespace tabrelle::banc {

// Runs the application until the first frame is painted, then one idle second, then
// `travail` if given; prints image_ns (CLOCK_MONOTONIC when the first frame was done) and
// image_cpu_ns (the CPU time the process had used by then, less swayed by the machine's load),
// rss_kio (VmRSS after the idle second), code_kio (the resident part of the program's own
// code then), touches_ns and touches_cpu_ns (the time and the
// process's CPU time `travail` took) and hwm_kio (VmHWM at the end), and quits. Returns what
// QApplication::exec returns.
int ExecuteJusquALaPremiereImage(QApplication& app, std::function<void()> travail = {});

// A click as the user's: the press and the release through the application, each followed by
// the repaint it asks for.
void CliqueCommeLUtilisateur(QWidget* bouton);

}  // namespace tabrelle::banc
