#include "tests/support/qt_test_main.h"

#include "shell/app/velmor1_app.h"

int main(int argc, char** argv)
{
    // French whatever the machine speaks: the tests read the window's own
    // texts, and the language tests choose theirs in the settings.
    qputenv("LANGUAGE", "fr");
    return RunTestsInApplication<CVelmor1App>(argc, argv);
}
