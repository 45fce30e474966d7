// Resource identifiers shared by the resource script and the program.
#pragma once

#define IDI_APP 1
#define IDB_PICTURE1 101
#define IDB_PICTURE2 102
#define IDB_PICTURE3 103
#define IDB_PICTURE4 104
#define IDB_IKEY 105
#define IDR_SOUND 201
