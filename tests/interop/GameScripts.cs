// The save and settings records as the game's script library declares them, compiled into
// an assembly named GameScripts so that the standard BinaryFormatter binds the files' library
// record ("GameScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null") to them.
// Fields in declaration order: the member order of the files.
using System;
using System.Collections.Generic;
using System.Reflection;

[assembly: AssemblyVersion("0.0.0.0")]

[Serializable]
public class Save_data {
  public int Scene;
  public int Gde_poyavitca;
  public List<int> Inventar_spisok_N;
  public float Fon_music_time;
  public int L1_pervyi_zapusk;
  public int L1_Gol_1;
  public int L1_Gol_2_rychag;
  public int L1_Gol_2_X;
  public int L1_Gol_2_Y;
  public bool L1_Gol_3_OK;
  public bool L1_Gol_4_probka_vykl;
  public bool L1_Gol_4_probka_na_dush_vkl;
  public bool L1_Gol_4_kran_na_dush_vkl;
  public bool L1_Gol_4_kran_na_dush_slom;
  public int L1_Gol_4_kran_open;
  public bool L1_Gol_4_schkaf_open;
  public int L1_Gol_4_Chert_1_etap;
  public bool L1_Gol_4_kran_vykl;
  public int L1_pervyi_zapusk_1_2;
  public int L1_pervyi_zapusk_1_3;
  public int L1_pervyi_zapusk_1_4;
  public bool L1_knopka_1_vkl;
  public bool L1_knopka_2_vkl;
  public bool L1_knopka_3_vkl;
  public bool L1_knopka_4_vkl;
  public bool L1_Monitor_razbit;
  public bool L1_Pers_1_prikuril;
  public int L2_pervyi_zapusk;
  public bool L2_Gol_1_OK;
  public bool L2_Gol_2_OK;
  public bool L2_Gol_3_OK;
  public bool L2_Gol_4_OK;
  public int L2_Konteiner_v_greifere;
  public int L2_Dvig;
  public int L2_Kreslo;
  public int L2_Bak;
  public int L2_Rul;
  public bool L2_Gol_vesy_OK;
  public bool L2_Gol_5_OK;
  public bool L2_Gol_6_OK;
  public bool L2_kluch_vykl;
  public bool L2_kluch_v_avto;
  public int L3_pervyi_zapusk;
  public bool L3_Gol_1_OK;
  public bool L3_Gol_2_OK;
  public bool L3_Gol_3_OK;
  public bool L3_Gol_4_OK;
  public bool L3_perchatka_snyta;
  public bool L3_skrutka_on;
  public bool L3_Chert_zahvachen;
  public bool L3_Lampa_0_vykl;
  public bool L3_Lampa_1_vykl;
  public int L3_L_0_mesto_ustanovki;
  public int L3_L_1_mesto_ustanovki;
  public int L4_pervyi_zapusk;
  public bool L4_Gol_0_OK;
  public bool L4_Labirint_OK;
}

[Serializable]
public class Save_data_sounds {
  public float Sound_level;
  public float Music_level;
  public float Light_level;
  public bool Sound_level_off;
  public bool Music_level_off;
  public bool Full_Screen_off;
  public int Screen_Width_Auto;
  public int Screen_Height_Auto;
  public int Screen_N_dropdown;
  public int Poslednia_scena;
  public int Pokazanna_scena;
}
