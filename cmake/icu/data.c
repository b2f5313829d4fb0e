/* Exports the data file, aligned as ICU requires, under the name that the common library imports. */
__asm__(".section .rdata, \"dr\"\n"
        ".balign 16\n"
        ".globl icudt72_dat\n"
        "icudt72_dat:\n"
        ".incbin \"icudt72l.dat\"\n"
        ".section .drectve\n"
        ".ascii \" -export:icudt72_dat,data\"\n");
