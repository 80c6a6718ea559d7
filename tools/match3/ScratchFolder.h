#pragma once

#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. path() is empty when it could not be made. Its name carries the process id
// ("<prefix><pid>-XXXXXX"), so a run that is killed leaves a folder the next one recognises:
// making one first removes the scratch folders of match3 ("match3-...") whose process is gone.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Absolute, ending with '/'.
    const std::string& path() const { return _path; }

    // The process id in a scratch folder's name of match3; 0 for any other name.
    static long ownerOf(const std::string& name);
    // Removes the scratch folders of dead processes in the folder; answers how many.
    static int removeStale(const std::string& folder);

private:
    std::string _path;
};
