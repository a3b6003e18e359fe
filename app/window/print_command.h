// File / Print in the main window: the Print dialog, then the job on the
// chosen printer with the printing window.
#pragma once

#include "app/window/select_printer_dialog.h"

namespace plotvane {

class TGraphWindow;

void PrintGraph(TGraphWindow& window, const PrinterServices& services);
// On the system's printers.
void PrintGraph(TGraphWindow& window);

}  // namespace plotvane
