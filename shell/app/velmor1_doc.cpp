/*
 * Renews the document by emitting one signal and reporting success.
 */
#include "velmor1_doc.h"

bool CVelmor1Doc::OnNewDocument()
{
    emit UpdateAllViews();
    return true;
}
