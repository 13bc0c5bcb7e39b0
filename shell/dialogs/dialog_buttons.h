#pragma once

#include <QDialogButtonBox>

class QDialog;

// OK and "Annuler", wired to the dialog's accept() and reject(). The texts are
// set here so that they stay French whatever translations Qt finds.
QDialogButtonBox* OkCancelButtons(QDialog* dialog);

// A lone OK button that closes the dialog.
QDialogButtonBox* OkButton(QDialog* dialog);
