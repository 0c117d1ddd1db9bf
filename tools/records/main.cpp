// quillon-records: decrypt, encrypt, check and rebuild record files (see data/RecordTool.h).
#include <iostream>
#include <string>
#include <vector>

#include "data/RecordTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return RecordTool::Run(args, std::cout, std::cerr);
}
