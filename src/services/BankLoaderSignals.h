#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace carvelle {

// Hands programs read from a file to the bank loader window, which stages
// them in banks of its own, lists them and shows itself; the user chooses
// there where they go. The file readers never change the stored banks
// themselves. The Session owns one; the file readers emit through the one
// they are handed, the bank loader window is connected in the composition
// root. The connection is
// direct: a receiver runs before the emit returns.
class BankLoaderSignals : public QObject {
  Q_OBJECT

 public:
  explicit BankLoaderSignals(QObject* parent = nullptr) : QObject(parent) {}

  // Whether a bank loader is connected; while none is, the readers refuse
  // what they would hand over ("The bank loader is not available.").
  bool HasLoader() const;

 signals:
  // Stage `data` (4096-byte programs back to back) in whole banks of 128;
  // `status` is shown in the window's status line. `data` may be a view
  // into the emitter's bytes, valid during the emit only: copy what is
  // kept. With exactly one bank staged and `bank` 0..11 that bank is
  // preselected as the destination; -1 preselects none.
  void BanksLoaded(const QByteArray& data, const QString& status, int bank);
  // File the messages of `dumps` into staging banks by their own bank and
  // slot bytes. Every message there is a well-formed program dump (F0 01 30
  // 02, bank 0..11, slot 0..127, data below 0x80, F7), so the bytes can be
  // used as indices without a further check. The messages may be views into
  // the emitter's bytes, valid during the emit only: copy what is kept.
  void SysexLoaded(const QList<QByteArray>& dumps, const QString& status, int bank);
};

}  // namespace carvelle
