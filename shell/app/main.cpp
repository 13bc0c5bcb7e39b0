#include "velmor1_app.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    CVelmor1App app(argc, argv);
    // Read after the application has taken out the toolkit's own options; the
    // bytes of a path go to the loader unchanged.
    const std::vector<std::string> commandLine(argv + 1, argv + argc);
    if (!app.InitInstance(commandLine))
        return 0;
    return app.exec();
}
