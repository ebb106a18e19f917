// Morlavia's entry point: start up, run passes of the main loop until a quit, leave.
#include "app/shell.h"

int main(int, char**)
{
    int status = startUp();
    if (status >= 0)
        return status;
    do
        runPass();
    while (shell.quitRequested == 0);
    return shutDown();
}
