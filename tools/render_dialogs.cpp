// Renders dialogs to PNG files for a look at them without a display:
//   render_dialogs OUTDIR
// writes launcher.png, splash.png, print.png and save.png.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <cstdio>

#include "app/quenlo_tdlg_client.h"
#include "app/sdi_dec_frame.h"
#include "app/splash.h"
#include "output/print_dialog.h"
#include "output/save_dialog.h"
#include "platform/look.h"
#include "platform/seams.h"

namespace {

void Save(QWidget& w, const QString& path) {
  w.show();
  QApplication::processEvents();
  QImage shot = w.grab().toImage();
  // Twice the size, without smoothing, to see the pixels.
  shot = shot.scaled(shot.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!shot.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  w.hide();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName("Tallybrook 1.6");
  tb::ApplyApplicationLook();
  const QString out = argc > 1 ? argv[1] : ".";
  QDir().mkpath(out);
  tb::SetModalRunner([](tb::Dialog& d) {
    d.Create();
    return 2;
  });
  {
    tb::SDIDecFrame frame("Tallybrook 1.6");
    frame.SetupWindow();
    Save(frame, out + "/launcher.png");
  }
  {
    tb::splash s(nullptr, 13);
    s.Create();
    Save(s, out + "/splash.png");
  }
  {
    tb::print p(nullptr, 27);
    p.Create();
    Save(p, out + "/print.png");
  }
  {
    tb::SaveDial d(nullptr, 29);
    d.Create();
    d.SetEditText(tb::SaveDial::kNameEdit, "savings.txt");
    Save(d, out + "/save.png");
  }
  return 0;
}
